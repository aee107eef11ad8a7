/*
 * Registers the script routines that fill the list of functions and plot from it. The plotting
 * routines write ticks straight into the table but leave the rest to the list window, by clicking
 * its own keys: Command1 to un-check, Command5 to graph. They do nothing while that window is
 * closed, and so do EnterFunction and SetFDAxis; the two openers create it when needed. Checkcx
 * touches the table alone.
 */
#include "expr/plots/plot_commands.h"

#include "expr/plots/function_list_window.h"
#include "expr/plots/function_rows.h"
#include "expr/plots/function_table.h"
#include "expr/plots/plot_names.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

const auto& f = functionDefinition;

// Looked up anew for each use instead of being kept, since the window may be closed between two
// routines. Gives null while it is not open.
FunctionListWindow* listWindow(Context& context) {
    return context.windows.find<FunctionListWindow>(names::listWindow);
}

/// Un-checks every row, ticks some and plots them, as a user would with the list's keys.
void plotTicked(Context& context, const Value& list, void (*tick)(Table&, const QString&)) {
    FunctionListWindow* window = listWindow(context);
    if (!window)
        return;
    window->control("Command1").click();
    // The un-checking has already run at this point, so an argument that is not text still costs
    // the former ticks, and no new plot is asked for.
    if (!list.isText())
        return;
    tick(context.store[f], list.text());
    // The ticks went into the table without passing through the window, so it has to enable its
    // keys before Command5 is clicked.
    window->enableKeys();
    window->control("Command5").click();
}

void enterFunction(Context& context, int row, const QString& formula, double begin, double end, double step,
                   int color, double width) {
    // Rows 101 to 200 of the table are out of reach here, as scriptRows is 100.
    if (!listWindow(context) || row < 1 || row > scriptRows)
        return;
    // The row's name, tick and tint are not among these fields and stay as they were.
    context.store[f].at(row).set({{f.formula, formula},
                                  {f.begin, begin},
                                  {f.end, end},
                                  {f.step, step},
                                  {f.color, color},
                                  {f.width, width}});
    // The values were written to the table and not through the grid, so the window is told to show
    // them.
    listWindow(context)->refresh();
}

void addOpeners(Context& context, const Routines::Category& routines) {
    routines.add(
        "OpenPlotfx()",
        [&context] {
            // An open window is found by its window name, but a new one is opened by its module
            // name; the two must not be swapped.
            if (FunctionListWindow* window = listWindow(context))
                window->bringToFront();
            else
                context.windows.open(names::listModule);
        },
        "Opens the list of functions to plot, or brings it to the front.");
    routines.add(
        "OpenPlotFunctions(noShow)",
        [&context](bool noShow) {
            if (FunctionListWindow* window = listWindow(context)) {
                // For a window that is already open, noShow only keeps it from being raised; it
                // does not hide it.
                if (!noShow)
                    window->bringToFront();
            } else {
                // The flag is passed on as the window's first argument, where true opens it
                // unseen.
                context.windows.open(names::listModule, {noShow});
            }
        },
        "Opens the list of functions to plot, unseen when noShow is true; an open one is raised.");
    routines.add(
        "ClosePlotFunctions()", [&context] { context.windows.close(names::listModule); },
        "Closes the list of functions to plot, and its plot.");
    routines.add(
        "MinimizePlotFunctions()",
        [&context] {
            if (FunctionListWindow* window = listWindow(context))
                window->setState(WindowState::Minimized);
        },
        "Minimises the list of functions to plot.");
}

} // namespace

void addPlotCommands(Context& context) {
    const auto routines = context.routines.category("Function plots");
    addOpeners(context, routines);
    routines.add(
        "EnterFunction(row, formula, begin, end, step, color, width)",
        [&context](int row, const QString& formula, double begin, double end, double step, int color,
                   double width) { enterFunction(context, row, formula, begin, end, step, color, width); },
        "Writes a function of x into row 1 to 100 of the list of functions to plot.");
    routines.add(
        "SetFDAxis(xAxisPercent, yAxisPercent, color, width, title)",
        [&context](const Value& x, const Value& y, const QColor& color, const Value& width,
                   const Value& title) {
            if (FunctionListWindow* window = listWindow(context))
                window->setAxes(x, y, color, width, title);
        },
        "Sets where the plot's axes cross (5 to 95 %), their colour and width (1 to 10), and the title.");
    routines.add(
        "DoPlotFunctions(row1, row2, row3, row4, row5, row6, row7, row8, row9)",
        [&context](Arguments rows) {
            FunctionListWindow* window = listWindow(context);
            if (!window)
                return;
            window->control("Command1").click();
            for (const Value& row : rows) {
                // Values that are not numbers are skipped. The range is tested before the fraction
                // is cut off: 7.9 ticks row 7, while 0.5 and 100.5 tick nothing.
                if (row.isNumber() && row.number() >= 1 && row.number() <= scriptRows)
                    context.store[f].at(static_cast<int>(row.number())).set(f.checked, true);
            }
            window->enableKeys();
            window->control("Command5").click();
        },
        "Plots the rows of these numbers, up to nine, and only those.");
    routines.add(
        "DoPlotFunctionsc(list)", [&context](const Value& list) { plotTicked(context, list, tickListed); },
        "Plots the rows of a list of numbers such as \"3, 7, 12\".");
    // A list such as "3 sin" ticks row 3 and each row whose name holds "sin".
    routines.add(
        "DoPlotFunctionsByName(list)",
        [&context](const Value& list) { plotTicked(context, list, tickByNumberOrName); },
        "Plots the rows named by number, or by a part of their names, in a list split at commas and blanks.");
    // Adds to the ticks already set, needs no open window and starts no plot.
    routines.add(
        "Checkcx(item)", [&context](const QString& item) { tickItem(context.store[f], item); },
        "Ticks the row of a number, or the rows whose names hold a text.");
}

} // namespace nb::expr
