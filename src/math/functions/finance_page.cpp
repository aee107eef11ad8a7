#include "math/functions/functions_window.h"
#include "math/functions/page_keys.h"
#include "math/functions/pages.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::math {
namespace {

constexpr QPoint besideCalculator{-40, 40};

void launch(FunctionsWindow& window, const LauncherKey& row) {
    Window* finance = window.context().windows.find(row.published);
    if (finance && finance->state() == WindowState::Normal) {
        finance->setState(WindowState::Minimized);
    } else if (finance) {
        finance->setState(WindowState::Normal);
        finance->bringToFront();
    } else if (row.besideCalculator) {
        const Window& main = window.mainWindow();
        window.context().windows.open(
            row.module, {main.left() + besideCalculator.x(), main.top() + besideCalculator.y()});
    } else {
        window.context().windows.open(row.module);
    }
}

} // namespace

void fillFinancePage(FunctionsWindow& window, Page& page) {
    Grid grid;
    int index = 0;
    for (const LauncherKey& row : launcherKeys()) {
        Key& launcher = page.add<Key>(row.name, row.caption, row.toolTip);
        Key& close = page.add<Key>(row.closeKey, "X", row.closeTip);

        close.setCompact();
        close.keepSpaceWhenHidden();
        launcher.showsOpenWindow(row.published);
        close.closesWindow(row.published);
        launcher.onClick([&window, &row, &close] {
            launch(window, row);
            if (!row.besideCalculator)
                close.setVisible(true);
        });
        const int column = (index % 2) * 2;
        grid.add(launcher, index / 2, column).add(close, index / 2, column + 1);
        ++index;
    }
    grid.growColumn(0).growColumn(2);
    grid.attachTo(page);
}

} // namespace nb::math
