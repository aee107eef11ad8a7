#include "platform/ui/menus/context_menu.h"

#include "platform/ui/context.h"
#include "platform/ui/menus/menu_widgets.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/window_registry.h"

#include <QCursor>
#include <QMenu>

namespace nb {

void showContextMenu(Context& context, const Menu& items) {
    const MenuItem* chosen = nullptr;
    QMenu menu;
    fillWhenShown(menu, items, [&chosen](const MenuItem& item) { chosen = &item; });
    if (StandIn* standIn = context.prompts.standIn())
        standIn->chooseFrom(menu);
    else
        context.windows.guard().waitForInput([&menu] { menu.exec(QCursor::pos()); });
    // Choosing only records the item, so its action starts after the menu's wait has ended; a
    // dismissed menu leaves this null.
    if (chosen)
        chosen->action();
}

} // namespace nb
