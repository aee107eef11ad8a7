/*
 * Builds the menu bar from its bars, then gives those bars a way to reopen pads.
 */
#include "app/menu/main_menu.h"

#include "app/menu/pads.h"
#include "calc/window/main_window.h"

namespace nb::app::menu {

MainMenu::MainMenu(calc::MainWindow& window) : bars_(window), bar_(window, mainMenu(bars_)) {
    bars_.setPadOpener([this](const QString& prompt) { bar_.reopenPad(prompt); });
}

} // namespace nb::app::menu
