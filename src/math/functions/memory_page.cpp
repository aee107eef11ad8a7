/*
 * Fills the memory page with its keys and keeps their state in step with the memory and the
 * calculator. The handlers leave the work to others: they call a method of the calculator window
 * by name, press one of its controls, or start the curve fit routine on a copied subset.
 * fillMemoryPage adds the keys in three groups and then lays them out; after that,
 * enableMemoryKeys and followStoreKey find keys by name and set whether they can act. Clearing and
 * truncating ask for confirmation first.
 */
#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "dialogs/dialogs.h"
#include "math/functions/functions_window.h"
#include "math/functions/pages.h"
#include "memory/cells/cell_table.h"
#include "memory/cells/domain.h"
#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/statistics/statistic.h"
#include "platform/script/routines.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include "lib/text/phrases.h"

namespace nb::math {
namespace {

constexpr int keysPerRow = 4;
// The page, counted from 1, where enableMemoryKeys and followStoreKey look for their keys.
// fillMemoryPage is handed its page by the caller, so that page has to be this one.
constexpr int memoryPage = 6;
constexpr int questionRise = 22;

Window& calculatorWindow(FunctionsWindow& window) {
    return window.mainWindow();
}

// The method is named by a string and its arguments are plain values, so a misspelt name or a
// wrong argument order is not caught when compiling.
Value onCalculator(FunctionsWindow& window, const QString& method,
                   std::initializer_list<Value> arguments = {}) {
    return callMethod(calculatorWindow(window), method, arguments);
}

int domainCode(FunctionsWindow& window) {
    return static_cast<int>(window.memory().domain());
}

// Ends with a blank because callers put the next word straight after it, as in "in window" or "mem
// values".
QString quotedDomain(FunctionsWindow& window) {
    return '"' + window.memory().domainWords().brief + "\" ";
}

// Joins from the left: the lines a, b and c become eitherTip(eitherTip(a, b), c). A single line is
// returned as it is, and an empty list gives an empty tip.
QString tips(std::initializer_list<QString> lines) {
    QString tip;
    for (const QString& line : lines)
        tip = tip.isEmpty() ? line : lib::eitherTip(tip, line);
    return tip;
}

/// The confirmed clear: to eight empty cells with code 0, or every cell emptied with code 12.
void clearMemory(FunctionsWindow& window, int code) {
    const QString question = "Confirm Clear All Calc Memory " +
                             QString(code == 0 ? "and reduce mem size to 8" : "(mem size unchanged)") + '?';
    if (!dialogs::ask(window.context(), question, questionRise))
        return;
    // The order matters: the cells are cleared first, which can change the size of the memory, the
    // labels are renumbered over what remains, and the calculator then goes to the top of the
    // memory.
    onCalculator(window, "ClearAllMem", {code});
    onCalculator(window, "RenumMem", {false, true});
    calculatorWindow(window).control("GoTopofMem").click();
}

// Nothing changes when the question is declined. Otherwise the code goes to the same method as the
// confirmed clear, and the keys are enabled anew, since a shorter memory may leave nothing to
// truncate or to move through.
void truncate(FunctionsWindow& window, const QString& question, int code) {
    if (!dialogs::ask(window.context(), question, questionRise))
        return;
    onCalculator(window, "ClearAllMem", {code});
    window.enableKeys();
}

void openCurveFits(FunctionsWindow& window, bool allCells) {
    memory::Memory& memory = window.memory();
    // A right-click while the domain is Selected ends here, before a subset is copied or the
    // routine is called.
    if (!allCells && memory.domain() == memory::Domain::Selected)
        return;
    // The subset has to be in place before the routine runs, because the call passes a flag and no
    // cells. The empty filter sets no condition and so stands for the whole memory.
    memory::copySubset(memory, allCells ? RecordFilter{} : memory.cellsOf(memory.domain()));
    window.context().routines.call("CurveFit", {allCells});
}

Key& addKey(Page& page, const char* name, const QString& caption) {
    Key& key = page.add<Key>(name, caption);

    return key;
}

void addMaintenanceKeys(FunctionsWindow& window, Page& page) {
    Key& renumber = addKey(page, "RenumMemLabels", "Renum Labels");
    renumber.onClick([&window] { onCalculator(window, "RenumMem", {false}); });
    renumber.onRightClick([&window] { onCalculator(window, "RenumMem", {true}); });
    renumber.setToolTip([] {
        return tips({"Click to renumber All memory labels",
                     "Right-click to renumber mem labels, and restore label colors to default"});
    });

    Key& shuffle = addKey(page, "MemRandomize", "Rndmize");
    shuffle.setPressOnly();
    // The press supplies two flags: whether the displayed subset is meant, and whether the values
    // move without labels and colors. A left press sends false, true and a right press false,
    // false; Shift with the left button sends true, true and Alt with it true, false. Other
    // combinations do nothing.
    shuffle.onMouseDown([&window](const MousePress& press) {
        const bool left = press.button == MouseButton::Left;
        if (press.held == Held::None)
            onCalculator(window, "Randomize", {false, left});
        else if (left && (press.held == Held::Shift || press.held == Held::Alt))
            onCalculator(window, "Randomize", {true, press.held == Held::Shift});
    });
    shuffle.setToolTip([] {
        return tips({"Click to Randomize Memory (values only)",
                     "Right-click to Randomize Memory (values, labels, and colors)",
                     "Shift-click to Randomize values only of displayed memory subset",
                     "Alt-click to Randomize mem (values, labels, and colors) of displaed memory subset"});
    });

    Key& compress = addKey(page, "MemCompress", "Compress");
    // Disables its own key once the work is done, as nothing is left to compress. enableMemoryKeys
    // decides afresh when it next runs.
    compress.onClick([&window, &compress] {
        onCalculator(window, "CompressMem");
        compress.setEnabled(false);
    });
    compress.onRightClick([&window, &compress] {
        // Runs the click handler first, so that the key is disabled here too and the labels are
        // numbered over the cells as they stand after compressing.
        compress.click();
        onCalculator(window, "RenumMem", {false});
    });
    compress.setToolTip([] {
        return tips(
            {"Click to Compress memory so there are no empty cells between cells with values, and memory "
             "cells are compressed into the least number of memory locations",
             "Right-click to compress and renumber memory cell labels"});
    });

    Key& cut = addKey(page, "TruncMemSets", "Truncate");
    cut.onClick([&window] { truncate(window, "Confirm truncate Mem Locx > 8", 4); });
    cut.onRightClick([&window] { truncate(window, "Confirm delete all mem not disp?", 11); });
    // The two captions are read each time the tip is built, so it names the cells that the
    // calculator displays at that moment.
    cut.setToolTip([&window] {
        Window& main = calculatorWindow(window);
        return tips({"Click to Truncate All Memory Locations > 8",
                     "Right-click to Delete all memory except cells " +
                         lib::quoted(main.control("Memloc1").caption()) + " through " +
                         lib::quoted(main.control("Memloc8").caption()) +
                         " and re-number the resulting set"});
    });

    Key& sort = addKey(page, "MemSort", "Sort");
    sort.setPressOnly();
    // The button gives the direction, true for ascending with the left one, and Shift adds the
    // renumbering. Shift with the right button thus sorts in descending order and then renumbers;
    // the reverse order would number the labels before the cells are arranged. Other held keys are
    // ignored.
    sort.onMouseDown([&window](const MousePress& press) {
        if (press.held != Held::None && press.held != Held::Shift)
            return;
        onCalculator(window, "SortMemory", {press.button == MouseButton::Left});
        if (press.held == Held::Shift)
            onCalculator(window, "RenumMem", {false});
    });
    sort.setToolTip([] {
        return tips({"Click to sort memory in Ascending Order",
                     "Shift-click to sort in Ascending order and re-number mem labels",
                     "Right-click to sort memory in Descending Order",
                     "Shift-Right-click to sort memory in Descending Order and re-number mem labels"});
    });

    Key& clear = addKey(page, "MemClrRenum", "Clr & Renum");
    clear.onClick([&window] { clearMemory(window, 0); });
    clear.onRightClick([&window] { clearMemory(window, 12); });
    clear.setToolTip([] {
        return tips({"Click to Clear All Memory, reduce memory size to 8, and Renumber Labels",
                     "Right-click to Clear All Memory and Renumber Labels but keep memory size the same."});
    });
}

void addMovingKeys(FunctionsWindow& window, Page& page) {
    Key& next = addKey(page, "MemNext", "");
    next.setIcon(":/math/arrow-down.svg");
    // The mouse buttons are crossed: a click here is a right-click on the calculator's control,
    // while a right-click here is a plain click on a different one. The key for the previous set
    // works the same way.
    next.onClick([&window] { calculatorWindow(window).control("Command31").rightClick(); });
    next.onRightClick([&window] { calculatorWindow(window).control("GoToBottMem").click(); });
    next.setToolTip(
        "Click to select next memory set (Circular)\r-- Or --\rRight-click to go to bottom of memory");

    Key& previous = addKey(page, "MemPrevSet", "");
    previous.setIcon(":/math/arrow-up.svg");
    previous.onClick([&window] { calculatorWindow(window).control("Command30").rightClick(); });
    previous.onRightClick([&window] { calculatorWindow(window).control("GoTopofMem").click(); });
    previous.setToolTip(
        "Click to select previous memory set (Circular)\r-- Or --\rRight-click to go to top of memory");

    Key& dupes = addKey(page, "DeleteDupes", "Del Duplicates");
    dupes.onClick([&window, &dupes] {
        onCalculator(window, "EliminateDuplicateValues");
        dupes.setEnabled(false);
    });
    dupes.onRightClick([&window, &dupes] {
        // Goes through the click handler, so the duplicates are gone and the key is disabled
        // before the labels are numbered.
        dupes.click();
        onCalculator(window, "RenumMem", {false});
    });
    dupes.setToolTip("Eliminate All Duplicate Values in Memory and Compress\r -- Or --\r"
                     "Right-click to eliminate duplicates, compress, and re-number labels");
}

void addAnalysisKeys(FunctionsWindow& window, Page& page) {
    Key& count = addKey(page, "MemCount", "Count");
    count.onClick([&window] { onCalculator(window, "CountMemory", {false}); });
    count.onRightClick([&window] { onCalculator(window, "CountMemory", {true}); });
    // A function rather than a fixed text, because the domain and the calculator's level can
    // change while the window is open.
    count.setToolTip([&window] {
        return tips({"Click to show memory count for " + quotedDomain(window) + "in window",
                     "Right-click to put memory count for " + quotedDomain(window) + "in calc level " +
                         lib::quoted(QString::number(window.calculator().level()))});
    });

    Key& store = addKey(page, "ToMem", "");
    store.setIcon(":/math/arrow-right.svg");
    store.setPressOnly();
    // Passes the press on unchanged, so the calculator's own key decides what each button and held
    // key means. Both enumerations travel as whole numbers, and their values therefore have to be
    // those that the MouseDown method takes. The tooltip is borrowed from the same key.
    store.onMouseDown([&window](const MousePress& press) {
        callMethod(calculatorWindow(window).control("ttmembut"), "MouseDown",
                   {static_cast<int>(press.button), static_cast<int>(press.held)});
    });
    store.setToolTip([&window] { return calculatorWindow(window).control("ttmembut").toolTip(); });

    Key& regression = addKey(page, "LinRegress", "Linr Regr");
    regression.onClick([&window] { onCalculator(window, "LinRegression", {true, true}); });
    // With domain code 0 the right-click does nothing, and the tooltip then offers the click
    // alone. The first argument tells the two apart: true for the whole memory, false for the
    // domain.
    regression.onRightClick([&window] {
        if (domainCode(window) > 0)
            onCalculator(window, "LinRegression", {false, true});
    });
    regression.setToolTip([&window] {
        const QString all = "Click to calculate Linear Regression on \"ALL\" mem values";
        if (domainCode(window) == 0)
            return all;
        return tips(
            {all, "Right-click to calculate Linear Regression on " + quotedDomain(window) + "mem values"});
    });

    Key& fits = addKey(page, "CurveFit", "Curve Fit (Options)");
    fits.onClick([&window] { openCurveFits(window, true); });
    fits.onRightClick([&window] { openCurveFits(window, false); });
    fits.setToolTip([&window] {
        return tips({"Click to display curve fit options menu for \"ALL\" mem values",
                     domainCode(window) > 1 ? "Right-click to display curve fit options menu for " +
                                                  quotedDomain(window) + "mem values"
                                            : "Set Calc Memory Domain to get the domain specific curve fit "
                                              "options when you right-click"});
    });
}

} // namespace

// Reads the memory, so the result holds until the cells next change. Truncating and moving between
// sets share one test: with setSize cells or fewer there is no second set, hence nothing to cut
// off and nowhere to go.
void enableMemoryKeys(FunctionsWindow& window) {
    const memory::Memory& memory = window.memory();
    window.page(memoryPage).control("MemCompress").setEnabled(memory::canCompress(memory));
    for (const char* name : {"TruncMemSets", "MemPrevSet", "MemNext"})
        window.page(memoryPage).control(name).setEnabled(memory.count() > memory::setSize);
    window.page(memoryPage).control("DeleteDupes").setEnabled(memory::hasDuplicates(memory));
}

void followStoreKey(FunctionsWindow& window) {
    // Both the calculator window and its key may be absent, for which the lookups give null. The
    // store key then keeps the state it has.
    Window* main = window.context().windows.find(calc::mainWindowName);
    if (Control* store = main ? main->findControl("ttmembut") : nullptr)
        window.page(memoryPage).control("ToMem").setEnabled(store->isEnabled());
}

void fillMemoryPage(FunctionsWindow& window, Page& page) {
    addMaintenanceKeys(window, page);
    addMovingKeys(window, page);
    addAnalysisKeys(window, page);
    Grid grid;
    int index = 0;
    for (Control* key : page.controls()) {
        // Keys take their places in the order in which the page lists them, four to a row: index 4
        // goes to row 1, column 0. Adding a key in the middle therefore shifts those after it.
        grid.add(*key, index / keysPerRow, index % keysPerRow);
        ++index;
    }
    grid.equalColumns().attachTo(page);
    // Gives callers by name the same clear as the key, including its question; 0 selects the
    // wording about reducing the size and another code the wording about keeping it.
    window.addMethod("clearcalcmemory(code)", [&window](int code) { clearMemory(window, code); });
}

} // namespace nb::math
