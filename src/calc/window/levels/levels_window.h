#pragma once

#include "platform/ui/window.h"

namespace nb::calc {

class Calculator;
class MainWindow;

/// The module and the program-wide name of the window of the additional levels.
inline constexpr const char* levelsWindowModule = "supcalclevels";
inline constexpr const char* levelsWindowName = "oSupCalcLevels";

/// Shows the levels for which the main window has no line.
class LevelsWindow : public Window {
public:
    LevelsWindow(Context& context, Calculator& calculator);
};

/// Keeps the window open exactly while a calculation needs it, and gives the main window the
/// script members for the operator marks of both.
void addLevelsWindowTo(MainWindow& window);

} // namespace nb::calc
