#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {
class MainWindow;
}

namespace nb::app {

/// The strip of launcher keys along the foot of the main window, each with its close key, and the
/// memory's print, chart and conditional keys beside them.
void addLauncherStrip(calc::MainWindow& window);

/// The "f(x)" key, which opens and closes the functions window.
void addFunctionsKey(calc::MainWindow& window);

/// The script commands that press the launcher keys by the window's name.
void addLauncherRoutines(Context& context);

} // namespace nb::app
