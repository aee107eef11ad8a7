#pragma once

#include <QtGlobal>

#include <memory>

namespace nb {

/// The function named `symbol` in a module that stands beside the program. A module holds what needs
/// large libraries that few users need, so that the program starts without loading them. An Error says
/// which module is missing or damaged, and what it is needed for.
QFunctionPointer resolveInModule(const char* module, const char* symbol, const char* purpose);

/// The object that a module's factory makes. The interface names its module, its factory and its purpose.
template <class Interface>
std::unique_ptr<Interface> loadModule() {
    const auto create = reinterpret_cast<typename Interface::Factory>(
        resolveInModule(Interface::moduleName, Interface::factoryName, Interface::purpose));
    return std::unique_ptr<Interface>(create());
}

} // namespace nb
