#pragma once

namespace nb {
struct Context;
class ScriptObject;
} // namespace nb

namespace nb::memory {

class Memory;
class MemoryPanel;

/// The main window's members that write labels and their colours.
void addLabelMembers(ScriptObject& window, Context& context, Memory& memory);

/// Those that need the panel's label controls: their alignment and their menu.
void addLabelPanelMembers(ScriptObject& window, MemoryPanel& panel, Context& context);

} // namespace nb::memory
