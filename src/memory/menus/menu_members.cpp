/*
 * Gives the main window a scriptable method that builds a fresh cell menu on each call and shows
 * it.
 */
#include "memory/menus/menu_members.h"

#include "memory/cells/cell_table.h"
#include "memory/menus/cell_menu.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"
#include "platform/ui/menus/context_menu.h"

namespace nb::memory {

void addMenuMembers(ScriptObject& window, Context& context, Memory& memory) {
    window.addMethod("Mainmempopup2(position)", [&](int position) {
        // A position outside 1 to setSize opens no menu, which keeps bad numbers away from the
        // cell lookup.
        if (position >= 1 && position <= setSize)
            showContextMenu(context, cellMenu(context, window, memory, position));
    });
}

} // namespace nb::memory
