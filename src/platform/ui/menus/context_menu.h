#pragma once

#include "platform/ui/menus/menu.h"

namespace nb {

struct Context;

/// Shows a menu at the pointer, waits, and runs the bar that the user chose, if any.
void showContextMenu(Context& context, const Menu& items);

} // namespace nb
