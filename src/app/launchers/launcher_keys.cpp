/*
 * Holds the table of launcher keys and the rules that all of them share: which tooltip fits the
 * window's present state, and what a press does. A press opens a closed window by its module name,
 * with arguments, and toggles an open one by its published name. Only the first row asks for the
 * main window's place, so the others are opened with the flag alone.
 */
#include "app/launchers/launcher_keys.h"

#include "calc/window/main_window.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

// clang-format off
constexpr Launcher launchers[] = {
    {"Command58", "Save Mem", "SavedMemForm", "oMsbig", "Command68", "Close Memory Set Storage Window",
     "Open Memory Set Storage Window", "Minimize Memory Set Storage Window", "Show Memory Set Storage Window",
     true},
    {"Command60", "Equation Proc", "functionproc7", "oEqProc", "Command67", "Close Equation Processor",
     "Open Equation Processor", "Minimize Equation Processor Window", "Show Equation Processor Window"},
    {"Command61", "f(x) Proc", "maketable", "oMakeTable", "Command66", "Close Function Processor",
     "Open Function Processor Window", "Minimize Function Processor Window", "Show Function Processor Window"},
    {"Command62", "Time Calc", "timecalc2", "oTimeCalc", "Command65", "Close Time Calculator",
     "Open Time Calculator", "Minimize Time Calculator Window", "Show Time Calculator Window"},
    {"Command63", "Date Calc", "datecalc", "oDaysBetweenDates", "Command64", "Close Date Calculator",
     "Open Date Calculator", "Minimize Time Date Calulator Window", "Show Date Calculator Window"},
    {"Command78", "D/T Calc", "datetimecalc", "oDateTimeCalc", "Command79", "Close Date/Time Calculator",
     "Open Date/Time Calculator", "Minimize Date/Time Calculator Window", "Show Date/Time Calculator Window"},
    {"Command81", "FF Calc", "freeformcalc", "oFFcalc", "Command82", "Close Free Form Calculator",
     "Open Free Form Calculator", "Minimize Free Form Calculator Window", "Show Free Form Calculator Window"},
    {"Command86", "Dist Calc", "distancecalc", "oAptDist", "Command87", "Close Distance Calculator",
     "Open Distance Calculator", "Minimize Distance Calculator Window", "Show Distance Calculator Window"},
};
// clang-format on

/// What the memory storage window is opened with before the flag: where the main window stands,
/// and its display format.
std::vector<Value> storagePlace(calc::MainWindow& window) {
    // A control that is not found yields false and is not skipped, so the values after it keep
    // their positions in the argument list.
    const auto read = [&window](const char* control, const char* member) {
        Control* found = window.findControl(control);
        return found ? found->member(member) : Value(false);
    };
    return {window.top(), window.width(), read("Combo1", "ListIndex"), read("Check11", "Value")};
}

} // namespace

// The span looks into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Launcher> launcherTable() {
    return launchers;
}

// A null window means that it is closed.
QString launcherTip(const Window* window, const Launcher& launcher) {
    if (!window)
        return launcher.opensTip;
    // A minimized window can still count as visible, so its state is tested too; otherwise its tip
    // would offer to minimize it again.
    const bool shown = window->isVisible() && window->state() != WindowState::Minimized;
    return shown ? launcher.minimizesTip : launcher.showsTip;
}

void launch(calc::MainWindow& window, const Launcher& launcher, const Arguments& flag) {
    WindowRegistry& windows = window.context().windows;
    // An open window is only toggled, and the flag is then ignored.
    if (windows.isOpen(launcher.published))
        return windows.toggle(launcher.published);
    std::vector<Value> arguments = launcher.takesPlace ? storagePlace(window) : std::vector<Value>{};
    // The flag goes last and is false when the caller gave none. "SavedMemForm" is thus opened
    // with five arguments, the top, the width, two control values and the flag, and "timecalc2"
    // with one.
    arguments.push_back(flag.empty() ? Value(false) : flag.front());
    windows.open(launcher.module, std::move(arguments));
}

} // namespace nb::app
