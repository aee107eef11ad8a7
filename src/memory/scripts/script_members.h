#pragma once

namespace nb {
struct Context;
class ScriptObject;
} // namespace nb

namespace nb::memory {

class Memory;

/// The main window's members that run cell scripts, open the script windows and open the notes.
void addScriptMembers(ScriptObject& window, Context& context, Memory& memory);

} // namespace nb::memory
