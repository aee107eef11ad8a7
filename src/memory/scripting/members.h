#pragma once

namespace nb {
struct Context;
class ScriptObject;
} // namespace nb

/// The main window's members that need nothing but the memory. The panel adds those of its controls.
namespace nb::memory {

class Memory;

/// Finding, adding, writing and transferring single cells.
void addCellMembers(ScriptObject& window, Memory& memory);

/// The displayed set and the selected cell.
void addDisplayMembers(ScriptObject& window, Context& context, Memory& memory);

/// Backups, rearranging, check marks and clearing.
void addMaintenanceMembers(ScriptObject& window, Context& context, Memory& memory);

/// Domains, functions and statistics.
void addFunctionMembers(ScriptObject& window, Context& context, Memory& memory);

} // namespace nb::memory
