#pragma once

#include "app/menu/bars.h"
#include "platform/ui/menus/menu_bar.h"

namespace nb::app::menu {

/// The main window's menu bar: seven pads whose popups are built when first shown.
class MainMenu {
public:
    explicit MainMenu(calc::MainWindow& window);

private:
    Bars bars_;
    MenuBar bar_;
};

} // namespace nb::app::menu
