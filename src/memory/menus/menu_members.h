#pragma once

namespace nb {
struct Context;
class ScriptObject;
} // namespace nb

namespace nb::memory {

class Memory;

/// The main window's members that open the memory's context menus.
void addMenuMembers(ScriptObject& window, Context& context, Memory& memory);

} // namespace nb::memory
