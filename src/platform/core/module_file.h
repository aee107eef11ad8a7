#pragma once

namespace nb {

/// How the program finds a module beside it: the file, the function in it that makes the module's
/// object, and what the module does, for the message when it is missing.
struct ModuleFile {
    const char* name;
    const char* factory;
    const char* purpose;
};

} // namespace nb
