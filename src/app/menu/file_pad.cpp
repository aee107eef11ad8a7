/*
 * Builds the File pad: number mode, memory commands, clocks, some windows and the exit. Most bars
 * only name a member of the main window or a module and leave the work to Bars; the few that need
 * two steps or a test of their own are written as closures here. Those closures hold references to
 * the Bars object, the main window or its context, so all three must outlive the menu. Disabling
 * conditions are closures too and ask for the current state when they are called.
 */
#include "app/menu/bars.h"
#include "app/menu/pads.h"
#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "platform/script/routines.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

namespace nb::app::menu {
namespace {

constexpr int cellsOfOneSet = 4; // the code of ClearAllMem that keeps the first eight cells

MenuItem modePopup(const Bars& bars) {
    // Makes a test for one mode. The returned closure refers to the caller's Bars object and not
    // to this local lambda, so it stays valid after modePopup returns.
    const auto mode = [&bars](calc::NumberMode mode) {
        return [&bars, mode] { return bars.calculator().mode() == mode; };
    };
    // The File pad drops down again after the switch, where the user was; a script's switch leaves it.
    const auto choose = [&bars](calc::NumberMode mode) {
        // The mode is set before the pad is reopened, so the pad comes back with the new mode in
        // force. "File" repeats the prompt given in filePad; change both together.
        return [&bars, mode] {
            bars.calculator().setMode(mode);
            bars.reopenPad("File");
        };
    };
    using enum calc::NumberMode;
    // Each bar is disabled while its own mode is active: in Time mode, Time is disabled while
    // Decimal and Binary can be chosen.
    return popup("mOde",
                 {
                     bar("Decimal", choose(Decimal)).access('D').key("F11").disabledWhen(mode(Decimal)),
                     bar("Time", choose(Time)).access('T').key("F12").disabledWhen(mode(Time)),
                     bar("Binary", choose(Binary)).access('B').disabledWhen(mode(Binary)),
                 })
        .access('O');
}

// Clears first and renumbers after, in one action. The 0 is the same code that "Clear All Memory"
// passes to ClearAllMem, so the two bars clear alike and differ only in the RenumMem call.
MenuItem clearAndRenumber(const Bars& bars) {
    calc::MainWindow& window = bars.window();
    return bar("Clear All Memory & Renumber Labels", [&window] {
        window.callMember("ClearAllMem", std::vector<Value>{0});
        window.callMember("RenumMem", {});
    });
}

/// Alt+M, Ctrl+T and Ctrl+E belong to the Math pad, "Tangent" and "Exp", which cannot lose data, so the
/// bars of the memory that once shared them show no key.
MenuItem memoryPopup(const Bars& bars) {
    calc::MainWindow& window = bars.window();
    // Gives a name to the bare true that UncheckAll receives.
    const bool everyCell = true;
    // The first argument of ClearAllMem selects what is cleared: 0 for all, 1 for checked, 2 for
    // unchecked and 4 for the cells past the eighth. The flags work the same way: SortMemory takes
    // true for ascending, and Randomize takes true for the selected set only. The plot bar clicks
    // the chart key "Command85", so it behaves as that key does.
    return popup("Memory...",
                 {
                     clearAndRenumber(bars),
                     bars.calls("Clear All Memory", "ClearAllMem", {0}).access('C'),
                     bars.calls("Clear Checked Memory", "ClearAllMem", {1}).access('r'),
                     bars.calls("Clear Unchecked Memory", "ClearAllMem", {2}).access('k'),
                     bars.calls("Truncate Mem Locs > 8", "ClearAllMem", {cellsOfOneSet}).access('T'),
                     separator(),
                     bars.calls("Auto-check Nonzero", "NZCheckAll").access('A'),
                     bars.calls("Uncheck All Memory", "UncheckAll", {everyCell}).access('U'),
                     bars.calls("Uncheck Zero Value Memory", "UncheckZeroVal").access('Z'),
                     bars.calls("Invert Checked", "InvertChecked").access('I'),
                     separator(),
                     bars.calls("Renumber Labels", "RenumMem").access('L').key("Ctrl+R"),
                     separator(),
                     popup("Randomize Memory Values",
                           {
                               bars.calls("Randomize All", "Randomize", {false}).access('R').key("Ctrl+]"),
                               bars.calls("Randomize Selected Mem Set", "Randomize", {true})
                                   .access('S')
                                   .key("Ctrl+\\"),
                           })
                         .access('R'),
                     separator(),
                     popup("Sort Memory Values",
                           {
                               bars.calls("Ascending", "SortMemory", {true}).access('A').key("Ctrl+Up"),
                               bars.calls("Descending", "SortMemory", {false}).access('D').key("Ctrl+Down"),
                           })
                         .access('S'),
                     separator(),
                     bars.calls("COmpress Memory", "CompressMem")
                         .access('O')
                         .key("Ctrl+Left")
                         .disabledWhen([&window] {
                             // The bar is enabled only when the routine answers exactly true; an
                             // empty or other value disables it.
                             return window.context().routines.call("CheckCompressEnable") != Value(true);
                         }),
                     separator(),
                     bars.calls("Eliminate Duplicate Values", "EliminateDuplicateValues").access('E'),
                     separator(),
                     bars.clicks("Plot Memory Values", "Command85").access('t').key("Ctrl+Right"),
                     separator(),
                     bars.calls("Perform Linear Regression on Mem Values and Plot", "LinRegression"),
                     separator(),
                     bars.calls("Import CSV File into memory", "ImportToMem").access('F'),
                 })
        .access('M');
}

/// The first clock comes from the clock routines, not from a window of its own.
MenuItem firstClock(const Bars& bars) {
    Context& context = bars.window().context();
    return bar("Analog Clock 1",
               [&context] {
                   // The clock is created first. The time calculator's keys are changed only if
                   // that window is found; otherwise the clock still opens and nothing else
                   // happens.
                   context.routines.call("CreateClock");
                   if (Window* timeCalculator = context.windows.find("oTimeCalc")) {
                       timeCalculator->control("Command25").setVisible(true);
                       timeCalculator->control("Command24").setBackColor(colors::green);
                   }
               })
        .disabledWhen([&context] {
            // Disabled when no CreateClock routine is registered, or while the clock's window is
            // open. Testing for the routine here keeps the action from calling a name that does
            // not exist.
            return !context.routines.has("CreateClock") || context.windows.isOpen("ogdiClockForm");
        });
}

// The last three clocks get their place from besideWindow, worked out at the click, so they open
// at the main window's right edge wherever it stands then. The first one is created by its routine
// and is given no place.
MenuItem clocksPopup(const Bars& bars) {
    return popup("Clocks",
                 {
                     firstClock(bars),
                     bars.opens("Digital Clock", "timeclock2", bars.besideWindow()),
                     bars.opens("Analog Clock 2", "analogclock2", bars.besideWindow()),
                     bars.opens("Analog Clock 3", "analogclock3", bars.besideWindow()),
                 })
        .access('C');
}

} // namespace

// The three window bars with keys are disabled while their window is open, as opens arranges.
// "EXit" closes the main window directly.
MenuItem filePad(const Bars& bars) {
    calc::MainWindow& window = bars.window();
    return popup("File",
                 {
                     modePopup(bars),
                     separator(),
                     memoryPopup(bars),
                     separator(),
                     bars.calls("Reset Calc Buttons to Default", "ResetCalcButtons"),
                     separator(),
                     clocksPopup(bars),
                     separator(),
                     bars.opens("Open Script Window", "executescript").access('W').key("Alt+Q"),
                     separator(),
                     bars.opens("Open Chart Data Window", "getpiechartdata").access('r').key("Alt+W"),
                     separator(),
                     bars.opens("Open Function Plot Form", "plotfunctions4").access('F').key("Alt+P"),
                     separator(),
                     bar("EXit", [&window] { window.close(); }).access('X'),
                 })
        .key("Alt+F");
}

} // namespace nb::app::menu
