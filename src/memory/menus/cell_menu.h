#pragma once

#include "platform/ui/menus/menu.h"

namespace nb {
struct Context;
class ScriptObject;
} // namespace nb

namespace nb::memory {

class Memory;

/// The menu of a value box on the panel: functions and conversions of the cell at a position (or of
/// the calc domain), the calc domain itself, cell scripts, a regression and the steps of Inc and Dec.
Menu cellMenu(Context& context, ScriptObject& window, Memory& memory, int position);

} // namespace nb::memory
