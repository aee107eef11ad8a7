#pragma once

#include "platform/ui/menus/menu.h"

namespace nb::calc {
class MainWindow;
}

namespace nb::app::menu {

class Bars;

/// The pads of the main menu, left to right.
MenuItem filePad(const Bars& bars);
MenuItem mathPad(const Bars& bars);
MenuItem financialPad(const Bars& bars);
MenuItem statisticsPad(const Bars& bars);
MenuItem conversionsPad(const Bars& bars);
MenuItem constantsPad(const Bars& bars);
MenuItem aboutPad(const Bars& bars);

/// All seven.
Menu mainMenu(const Bars& bars);

} // namespace nb::app::menu
