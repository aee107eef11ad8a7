#pragma once

#include "platform/core/module_file.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace nb {

/// The factory of a module that stands beside the program. A module holds what needs
/// large libraries that few users need, so that the program starts without loading them. An Error says
/// which module is missing or damaged, and what it is needed for.
QFunctionPointer resolveInModule(const ModuleFile& module);

/// The path of a helper program that stands beside the modules; an Error says that it is missing, and
/// what it is needed for.
QString helperProgram(const ModuleFile& helper);

/// The object that a module's factory makes; the interface names its module in `Interface::module`.
template <class Interface>
std::unique_ptr<Interface> loadModule() {
    using Factory = Interface* (*)();
    return std::unique_ptr<Interface>(reinterpret_cast<Factory>(resolveInModule(Interface::module))());
}

} // namespace nb
