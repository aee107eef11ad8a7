/*
 * Builds the keys beside the launchers that act on the calculator's memory cells, and lays them
 * out in two rows. The print and chart keys work on the cell table in the context's store, while
 * the conditional keys only open or close windows through the registry. The handlers run long
 * after the building functions have returned, so they capture references to the window, the
 * context or the key, which must live as long as the keys can be clicked.
 */
#include "app/launchers/memory_keys.h"

#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "charts/chart_request.h"
#include "memory/cells/cell_table.h"
#include "memory/conditions/memory_reports.h"
#include "platform/core/rounding.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <memory>

namespace nb::app {
namespace {

using memory::cellTable;

// One name serves to open, close and test the window, so the key's lit state, tooltip and click
// agree.
constexpr auto printWindow = "ConditionalPrintPlot2";

// Prints the cells whose value is not zero. With values 5, 0 and -2 the report gets two rows,
// since the filter tests for inequality and lets negatives through.
void printMemory(Context& context, bool negativesInRed) {
    // Stored before the report is printed, and on both kinds of click, so that a left-click after
    // a right-click sets it back to false.
    context.store.set(memory::negativesInRed, negativesInRed);
    output::printReport(context, memory::memoryLayout::cells,
                        {.table = &context.store[cellTable],
                         .filter = [](Record cell) { return cell[cellTable.value] != 0; }});
}

Key& addPrintKey(calc::MainWindow& window) {
    Context& context = window.context();
    auto& key = window.add<Key>("Command76");
    key.setIcon(":/icons/print.svg");
    key.setToolTip(
        "Left-click to Print Calc Memory\r-- OR --\rRight-click to Print Calc Memory with Negative "
        "Values in Red");
    key.onClick([&context] { printMemory(context, false); });
    key.onRightClick([&context] { printMemory(context, true); });
    return key;
}

/// Charts the values as the calculator shows them, rounded to its decimals.
void chartMemory(calc::MainWindow& window, int typePosition) {
    Context& context = window.context();
    Table& cells = context.store[cellTable];
    // The decimals are read at each call, so the chart follows the display format in force at the
    // click.
    const int decimals = window.calculator().format().decimals();
    // The rounded figure goes into a field of its own and the cell's value keeps its full
    // precision. With 2 decimals, a value of 3.14159 is charted as 3.14. This has to come before
    // showChart, which is handed the same table.
    for (Record cell : cells)
        cell.set(cellTable.chartedValue, roundTo(cell[cellTable.value], decimals));
    charts::showChart(context, cells,
                      {.series = {{"nfmem"}},
                       .typePosition = typePosition,
                       .title = "Calc Memory Values",
                       .labelField = "label",
                       .xCaption = "Memory Cell",
                       .yCaption = "Memory Value",
                       .discrete = true,
                       .shapeLabels = {.inFront = true},
                       .ofMemory = true});
}

Key& addChartKey(calc::MainWindow& window) {
    Context& context = window.context();
    auto& key = window.add<Key>("Command85");
    key.setIcon(":/icons/chart.svg");
    key.setToolTip("Click to chart Memory Values\r -- Or --\rRight-click for alternate charts");
    // A plain click brings no arguments and charts bars. A caller that passes a number picks the
    // chart type by position, and a first argument that is not a number draws nothing.
    key.onClickWith([&window](const Arguments& arguments) {
        if (arguments.empty())
            return chartMemory(window, charts::position::bars);
        if (arguments.front().isNumber())
            chartMemory(window, clampedInt(arguments.front().number()));
    });
    key.onRightClick([&context] {
        charts::showAlternateChart(context, context.store[cellTable],
                                   {.fields = {"Memoryn"}, .title = "Calc Memory Values"});
    });
    return key;
}

/// Where a window that a key opens is told to stand: the key's top and right edge.
std::vector<Value> besideKey(const Key& key, bool thisSetOnly) {
    // The top comes first, then the right edge: a key at top 300, left 40 and width 60 gives 300
    // and 100. The third value is added only when it is true; otherwise the list has two entries.
    std::vector<Value> place{key.top(), key.left() + key.width()};
    if (thisSetOnly)
        place.push_back(true);
    return place;
}

Key& addConditionalPrintKey(calc::MainWindow& window) {
    WindowRegistry& windows = window.context().windows;
    auto& key = window.add<Key>("Command84", "Conditional");
    key.showsOpenWindow(printWindow);
    // The registry is asked once, as the key is built, so the window has to be registered by then
    // for the key to start enabled.
    key.setEnabled(windows.knows(printWindow));
    // Until the pointer first comes, the tooltip only says what the window is for.
    auto entered = std::make_shared<bool>(false);
    // The hover and tooltip handlers share this flag through the pointer, which keeps it alive
    // after the function returns. It is set on the first hover event and not cleared again.
    key.onHover([entered](bool) { *entered = true; });
    key.setToolTip([&windows, entered] {
        if (!*entered)
            return "Print or Chart memory values based upon conditional parameters";
        return windows.isOpen(printWindow)
                   ? "Click to Close Print/Chart Memory Window"
                   : "Click to Open window to Print or Chart memory values based upon "
                     "conditional parameters";
    });
    key.onClick([&window, &windows, &key] {
        // The click is a toggle that asks the registry each time, so it also works when the window
        // was closed by other means.
        if (windows.isOpen(printWindow))
            return windows.close(printWindow);
        // The key's position is added to the window's: a window at left 100 with the key at left
        // 20 opens it at 120.
        windows.open(printWindow, {window.left() + key.left(), window.top() + key.top()});
    });
    return key;
}

/// A key that opens one window by a click, while it is not open, and its older variant by a right-click.
Key& addConditionalKey(calc::MainWindow& window, const char* name, const char* caption, const char* toolTip,
                       const char* module, const char* variant, const char* published, bool variantAlways) {
    // The click opens module and the right-click opens variant, but both ask about published to
    // learn whether a window is open. The names are captured as bare pointers, so callers must
    // pass strings that outlive the key, such as literals.
    WindowRegistry& windows = window.context().windows;
    auto& key = window.add<Key>(name, caption, toolTip);
    key.setEnabled(windows.knows(module));
    key.onClick([&windows, &key, module, published] {
        if (!windows.isOpen(published))
            windows.open(module, besideKey(key, false));
    });
    // Only module decides whether the key is enabled, so the variant is checked here at each
    // right-click. With variantAlways false an open published window blocks the variant; with true
    // it does not.
    key.onRightClick([&windows, &key, variant, published, variantAlways] {
        if (!windows.knows(variant) || (!variantAlways && windows.isOpen(published)))
            return;
        // A variant opened at every right-click starts afresh, not with the entries of the last one.
        if (variantAlways)
            windows.close(variant);
        windows.open(variant, besideKey(key, true));
    });
    return key;
}

} // namespace

LayoutItem memoryKeys(calc::MainWindow& window) {
    // "Cond Clr" passes true for variantAlways, so its right-click reopens the variant each time,
    // while "O" passes false and leaves an open window alone.
    Key& print = addConditionalPrintKey(window);
    Key& clear =
        addConditionalKey(window, "Command88", "Cond Clr", "Open Window to Set Clear Memory Condtions",
                          "clearmemconditional2", "clearmemconditional", "oMemClr", true);
    Key& check = addConditionalKey(window, "Command89", "O", "Conditional Check/Uncheck ",
                                   "Checkconditional2", "Checkconditional", "oMemChk", false);
    Key& printMemoryKey = addPrintKey(window);
    Key& chart = addChartKey(window);
    for (Key* key : {&print, &clear, &check, &printMemoryKey, &chart})
        key->setCompact();
    return Column{Row{print, clear, check, Stretch{}}, Row{printMemoryKey, chart, Stretch{}}};
}

} // namespace nb::app
