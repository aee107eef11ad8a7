/*
 * Connects the controls of each equation tab and carries out their actions on the tab in front.
 * Processing an equation names its slots and reveals one row per slot, calculating works on the
 * stored values and then redraws the boxes, and editing the text decides again which keys can be
 * used. Slot 1 is the result and slots from 2 upward are the variables, in the rows as in the
 * store. Many handlers ask for the active tab when they run, while processing and calculating
 * first move the equation table to that tab's record.
 */
#include "calc/engine/calculator.h"
#include "dialogs/dialogs.h"
#include "expr/catalogues/catalogue_keys.h"
#include "expr/equations/edit_keys.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/single_run.h"
#include "expr/equations/window/equation_list_window.h"
#include "expr/equations/window/equation_window.h"
#include "expr/freeform/freeform_routines.h"
#include "expr/tables/result_tables.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/long_work.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {
namespace {

constexpr auto quote = "\"";
// Compared with the text of the comparison box, which is filled from the condition table, so the
// spelling must match that table's entry exactly. A mismatch would give the repetition count the
// mask of a decimal value and show the limit controls.
constexpr auto fixedRepetitions = "Fixed Repetitions";

} // namespace

// Several handlers keep a reference to the tab, so it must stay at the same address for as long as
// its controls can call them.
void EquationWindow::connectTab(EquationTab& tab, int number) {
    tab.equation.onChange([this] { equationEdited(); });
    tab.equation.onEnter([&tab] { tab.process.setFocus(); });
    tab.equation.onRightClick([this, &tab] {
        QString text = tab.equation.text();
        // Trailing blanks go first, so the clipboard text follows the last visible character
        // directly: "A + " with "B" on the clipboard becomes "A +B".
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        tab.equation.enter(text + QGuiApplication::clipboard()->text());
    });
    tab.equationLabel.setToolTip("Click to Show all Equations and Select");
    tab.equationLabel.setCursor(Qt::PointingHandCursor);
    // A list that is already open is restored and brought forward instead of being opened twice. A
    // new one receives the active tab's number so that it starts on that line.
    tab.equationLabel.onClick([this] {
        if (Window* open = context().windows.find(EquationListWindow::published)) {
            open->setState(WindowState::Normal);
            return open->bringToFront();
        }
        context().windows.open(EquationListWindow::module, {double(activeNumber())});
    });
    tab.equation.setToolTip("Right-Click to copy from clipboard");
    tab.process.onClick([this] { processEquation(); });
    tab.clear.onClick([this] { clearPage(); });
    tab.calculate.setAccessKey('c');
    tab.calculate.onClick([this] { calculate(); });
    tab.calculate.onRightClick([this] { subtractResult(true); });
    tab.clearResult.onClick([this] { clearResult(); });
    tab.clearResult.onRightClick([this] { showResultInWindow(); });
    tab.tag(1).setToolTip("Click to display result in Window");
    tab.tag(1).onClick([this] { showResultInWindow(); });
    tab.clearAll.onClick([this] { clearAllValues(); });
    tab.decimals.onChange([this] { applyDecimals(); });
    makeCatalogueKeys(context(), tab.catalogue, tab.closeCatalogue);
    if (number >= 8)
        tab.page.onRightClick([this] { showResultInWindow(); });
}

// Row 1 is the read-only result, so value boxes and the keys that fill them from the calculator
// start at row 2.
void EquationWindow::connectRows(EquationTab& tab) {
    tab.result.setReadOnly();
    tab.result.setEnabled(false);
    for (int row = 2; row <= equationSlotCount; ++row) {
        NumberBox& box = tab.value(row);
        box.resetsOnRightClick(0);
        box.setToolTip("Right-Click to clear");
        box.onLeave([this] { autoCalculate(); });
        Key& key = tab.fromCalculatorKey(row);
        key.onClick([this, &box] { bringIn(box, false); });
        key.onRightClick([this, &box] { bringIn(box, true); });
        // The tip is a function because both the calculator's content and the variable's name
        // change after the keys are connected.
        key.setToolTip([this, &tab, row] {
            return "Click to Transfer " + QString(quote) + calculator().text().trimmed() + quote + " to " +
                   quote + tab.name(row).caption() + quote + "\nRight-Click to transfer and calculate";
        });
    }
    // The tape names the tab and the result; a memory cell keeps its own number as its label.
    const auto figure = [this] {
        // Value and label are read when the function is called, not when the keys are connected.
        // On tab 3 with a result named X the label is "EqProc[Eq 3:X] =".
        return tools::Figure{book_.slotValue(activeNumber(), 1),
                             QString("EqProc[Eq %1:%2] =").arg(activeNumber()).arg(resultName())};
    };
    sendsToCalculator(tab.toCalculator, figure, [this] { calculate(); });
    sendsToMemory(
        tab.toMemory, [this] { return std::vector{tools::Figure{book_.slotValue(activeNumber(), 1)}}; },
        [this] { calculate(); });
    // A plain click subtracts the result as it stands; a right-click calculates it afresh
    // beforehand.
    tab.subtractEquals.onClick([this] { subtractResult(false); });
    tab.subtractEquals.onRightClick([this] { subtractResult(true); });
}

void EquationWindow::connectIteration(EquationTab& tab) {
    tab.iterates.setToolTip("Check box to display calculation automation options");
    tab.iterates.onClick([this, &tab] { showIteration(tab.iterates.isChecked()); });
    for (NumberBox* box : {&tab.step, &tab.until}) {
        box->resetsOnRightClick(0);
        box->setToolTip("Right-Click to clear");
    }
    tab.limit.setMask("9999999");
    // The order of these three entries is fixed by their users: runIteration turns the index into
    // the subject of the run, and chooseWatched takes entry 3 to be the stepped variable. The list
    // is rebuilt whenever the variable changes because its name is the third entry.
    tab.variable.onAnyChange([&tab] {
        const QString result = tab.name(1).caption();
        tab.watched.setItems({result, "Change in " + result, tab.variable.text()});
    });
    tab.watched.onChange([this] { chooseWatched(); });
    tab.comparison.onAnyChange([this] { adaptToComparison(); });
    tab.doCalc.onClick([this] { calculate(); });
    tab.showTable.onClick([this] {
        // A table window left from before is closed first, so that the new one opens with the
        // caption, decimals and file name of the tab now in front.
        context().windows.close("oEqTable");
        EquationTab& front = active();
        const QString name = book_.tab(activeNumber())[equationList.description];
        // A tab without a name uses its page caption instead. A tab named "Loan" with the equation
        // "A*B" gives "Loan: A*B".
        const QString caption =
            (name.trimmed().isEmpty() ? front.page.caption() : name.trimmed()) + ": " + front.equation.text();
        // All blanks are removed, inside the name too: page caption "Eq 2" and name "My Loan" give
        // "Eq2_MyLoan".
        const QString file = QString(front.page.caption() + "_" + name.trimmed()).remove(u' ');
        context().windows.open("eq_table", {double(left()), double(top()), caption,
                                            double(front.decimals.position()), true, file});
    });
    tab.exportTable.onClick([this, &tab] {
        store().select(&store()[equationTable]);
        const QString name = book_.tab(activeNumber())[equationList.description];
        context().windows.open("savetoexcel",
                               {"nx,ny", name.trimmed(), true,
                                double(tab.exportTable.bounds().bottom() + top()), QString("eqtable")});
    });
    tab.severalVariables.onClick([this, &tab] {
        if (Window* open = context().windows.find("oEqCtl")) {
            open->setState(WindowState::Normal);
            return open->bringToFront();
        }
        QString name = book_.tab(activeNumber())[equationList.description];
        name.remove(u' ');
        context().windows.open("eqprocprogramming", {double(activeNumber()), name});
    });
}

// Tips that quote the result's name or value are given as functions, since both change each time
// an equation is processed or calculated.
void EquationWindow::addToolTips(EquationTab& tab) {
    tab.calculate.setToolTip([] {
        return lib::eitherTip("Click to Calculate Result", "Right-click to Calculate and then perform " +
                                                               QString(quote) + "- C =" + quote +
                                                               " button function");
    });
    tab.toCalculator.setToolTip([this] {
        return lib::eitherTip("Click to transfer " + lib::quotedRunOn(resultName()) + "value " +
                                  lib::quotedRunOn(resultText()) + "to active calc level",
                              "Right-click to Calculate and then perform transfer to Calc");
    });
    tab.subtractEquals.setToolTip([this] {
        return lib::eitherTip(
            "In Calc, Press " + QString(quote) + "-" + quote + ", Transfer " + resultName() + " value " +
                lib::quotedRunOn(resultText()) + "to active calc level, then press " + quote + "=" + quote +
                "  (Complete Integration Calc)",
            "Right-click to Calculate and then perform " + QString(quote) + "- C =" + quote + " function");
    });
    tab.toMemory.setToolTip([this] {
        QString cell = lib::unquoted(quotedNextCell().trimmed());
        // Keeps what follows the first colon, so "M3:12" becomes "12". Without a colon indexOf
        // returns -1, the start becomes 0 and the whole text stays.
        cell = cell.mid(cell.indexOf(u':') + 1);
        return lib::eitherTip("Click to transfer " + resultName() + " value " +
                                  lib::quotedRunOn(resultText()) + "to calc mem location " +
                                  lib::quotedRunOn(cell),
                              "Right-click to Calculate and then perform transfer");
    });
    tab.clearResult.setToolTip([this] {
        return lib::eitherTip("Click to Clear " + resultName(),
                              "Right-click to display " + resultName() + " value in window");
    });
    tab.clearAll.setToolTip("Clear All Variables");
}

// The name comes from the caption of row 1, which processEquation sets, so it belongs to the
// equation last processed and not to text typed since.
QString EquationWindow::resultName() const {
    return tabs_[activeNumber() - 1]->name(1).caption().trimmed();
}

QString EquationWindow::resultText() const {
    return QString(book_.tab(activeNumber())[equationList.shownResult]).trimmed();
}

// Has the book parse the active tab's text, then rebuilds the tab around the slots found. On a
// syntax error it warns, hides the rows, disables Calculate and returns before the captions and
// the other keys are touched.
void EquationWindow::processEquation() {
    const int number = activeNumber();
    EquationTab& tab = active();
    activeTab_ = number;
    store()[equationList].goTo(number);
    const ProcessedEquation processed = book_.process(number, tab.equation.text());
    if (!processed.error.isEmpty()) {
        dialogs::warn(context(), "Syntax problem with equation:", processed.error);
        hideAllVariables(tab);
        tab.calculate.setEnabled(false);
        return;
    }
    tab.equation.setText(processed.text);
    // Scripts read the translation here; the result's field is written out so that it stands apart.
    const auto resultField = [](QString text) { return text.replace("NV1", "NRESULT"); };
    translated_.setCaption(resultField(processed.translated));
    evaluated_.setCaption(resultField(book_.tab(number)[equationList.evaluation]));
    // The number of slots is read only after processing succeeded, because it decides which rows,
    // transfer keys and iteration options appear. The captions are filled before the list of
    // variables is built from them.
    const int count = slotsInUse(book_.tab(number));
    for (int row = 1; row <= count; ++row)
        tab.name(row).setCaption(book_.tab(number)[equationList.slot[row - 1].name]);
    showRows(tab, count);
    showTransferKeys(tab, true, count);
    for (Control* control : {static_cast<Control*>(&tab.clearResult), static_cast<Control*>(&tab.clearAll),
                             static_cast<Control*>(&tab.resultFrame)})
        control->setVisible(true);
    tab.process.setEnabled(false);
    tab.calculate.setEnabled(true);
    tab.save.setEnabled(true);
    tab.clear.setEnabled(true);
    // Entry 1 of this list is row 2, since the result is left out. runIteration relies on that
    // offset to get from the chosen entry back to its slot.
    QStringList variables;
    for (int row = 2; row <= count; ++row)
        variables << tab.name(row).caption();
    tab.variable.setItems(variables);
    if (!variables.isEmpty())
        tab.variable.setIndex(1);
    // Iterating needs at least one variable beside the result, and stepping several needs two. Y =
    // A + B takes three slots and offers both; Y = A takes two and offers only the single run.
    tab.iterates.setVisible(count > 1);
    tab.iterates.setChecked(false);
    showIteration(false);
    tab.doCalc.setVisible(false);
    tab.severalVariables.setVisible(count > 2);
    refreshValues();
    // An open list of equations shows texts read earlier, so it is told to read them again.
    if (auto* list = dynamic_cast<EquationListWindow*>(context().windows.find(EquationListWindow::published)))
        list->updateEquations();
}

// Compares the text in the box with the stored equation and with the text last processed, and sets
// the four keys from the outcome. Whether Calculate is enabled at the moment is part of the input,
// so it must be read before the keys are changed.
void EquationWindow::equationEdited() {
    const int number = activeNumber();
    EquationTab& tab = active();
    const Record record = book_.tab(number);
    const EditKeys keys = keysAfterEdit(tab.equation.text(), record[equationList.equation],
                                        record[equationList.processedText], tab.calculate.isEnabled());
    tab.process.setEnabled(keys.process);
    tab.calculate.setEnabled(keys.calculate);
    tab.save.setEnabled(keys.save);
    tab.clear.setEnabled(keys.clear);
    if (keys.hidesIteration)
        hideIteration(tab);
    // The variable iteration window works on the rows of the equation as it was processed.
    context().windows.close("oEqCtl");
}

void EquationWindow::hideIteration(EquationTab& tab) {
    tab.clearResult.setVisible(false);
    tab.clearAll.setVisible(false);
    // The box is unchecked before showIteration runs, because adaptToComparison reads it to decide
    // whether the limit may be seen.
    tab.iterates.setChecked(false);
    tab.iterates.setVisible(false);
    showIteration(false);
    tab.severalVariables.setVisible(false);
}

// Shows rows 1 to count and hides the rest, so a count of 0 hides them all. Row 1 is handled apart
// because its value sits in the result control and not in a value box.
void EquationWindow::showRows(EquationTab& tab, int count) {
    for (int row = 1; row <= equationSlotCount; ++row) {
        const bool shown = row <= count;
        tab.tag(row).setVisible(shown);
        tab.name(row).setVisible(shown);
        if (row == 1)
            tab.result.setVisible(shown);
        else
            tab.value(row).setVisible(shown);
    }
}

void EquationWindow::hideAllVariables(EquationTab& tab) {
    showRows(tab, 0);
}

// With show false everything is hidden whatever the count. Otherwise a row's key appears only if
// the row is in use: a count of 3 shows the keys of rows 2 and 3.
void EquationWindow::showTransferKeys(EquationTab& tab, bool show, int count) {
    tab.toMemory.setVisible(show);
    tab.subtractEquals.setVisible(show);
    tab.toCalculator.setVisible(show && count >= 1);
    for (int row = 2; row <= equationSlotCount; ++row)
        tab.fromCalculatorKey(row).setVisible(show && row <= count);
}

void EquationWindow::applyDecimals() {
    EquationTab& tab = active();
    const QString mask = tab.decimals.mask();
    for (int row = 2; row <= equationSlotCount; ++row)
        tab.value(row).setMask(mask);
    tab.step.setMask(mask);
    // During fixed repetitions this box holds a count, and adaptToComparison has given it a mask
    // of its own that must not be replaced by the tab's decimals.
    if (tab.comparison.text() != fixedRepetitions)
        tab.until.setMask(mask);
    // The position is stored before the result is redrawn, so that the redraw comes after the
    // change.
    book_.setDecimalsPosition(activeNumber(), tab.decimals.position());
    tab.result.refresh();
}

// Calculates once, or runs the iteration if its box is checked. An Error from either is shown in a
// dialog and goes no further, so keys and scripts that call this carry on afterwards.
void EquationWindow::calculate() {
    const int number = activeNumber();
    EquationTab& tab = active();
    store()[equationList].goTo(number);
    // Stays false if the run throws, so a failed run does not open the table of steps by itself.
    bool stopped = false;
    try {
        if (tab.iterates.isChecked()) {
            stopped = runIteration();
            if (!stopped)
                dialogs::warn(context(), "Problem Finding Solution",
                              "Solution is not converging so processing stopeed!");
        } else
            book_.calculate(number);
    } catch (const Error& error) {
        dialogs::warn(context(), "Execution Error", functionErrorText(error.message()));
    }
    // Done after failures too, because an iteration may have altered stored values before it
    // ended.
    refreshValues();
    // A run that reached its condition shows its rows; any other only renews a table already shown.
    if (tab.iterates.isChecked() && tab.recordSteps.isChecked() &&
        (stopped || context().windows.isOpen("oEqTable")))
        tab.showTable.click();
}

// The figure has to be in the box before the calculation starts, or the old value would be used.
void EquationWindow::bringIn(NumberBox& box, bool thenCalculate) {
    box.setValue(takeFromCalculator());
    if (thenCalculate)
        calculate();
}

void EquationWindow::autoCalculate() {
    // The focus is on its way elsewhere: taking it back here would undo the user's click, and two
    // boxes that both did so would hand it to each other without end.
    if (active().autoCalc.isChecked())
        calculate();
}

// Gathers the settings of the iteration panel into one request and runs it. calculate() takes true
// to mean that the condition was reached and warns on false.
bool EquationWindow::runIteration() {
    EquationTab& tab = active();
    SingleRunRequest request;
    request.tab = activeNumber();
    // The list leaves out the result, so its first entry, index 1, is slot 2.
    request.slot = tab.variable.index() + 1;
    request.step = tab.step.number();
    request.decrement = tab.direction.chosen() == 2;
    // An index of 0, with nothing chosen, is raised to 1 and so watches the result.
    request.subject = static_cast<SingleRunRequest::Subject>(std::clamp(tab.watched.index(), 1, 3));
    request.comparison = tab.comparison.text();
    request.until = tab.until.number();
    request.record = tab.recordSteps.isChecked();
    request.variableName = tab.variable.text();
    request.resultName = resultName();
    // The callback in the request refers to this object, so it must live until the run has
    // returned.
    LongWork work;
    request.interrupted = [&work] { return work.isStopped(); };
    return runSingleIteration(book_, store(), request);
}

// Shows or hides the whole panel and returns its settings to their starting values in both cases,
// so step and until are lost on each call. The panel is switched first; chooseWatched then ends in
// adaptToComparison, which applies the separate rule for the limit.
void EquationWindow::showIteration(bool show) {
    EquationTab& tab = active();
    for (Control* control : tab.iterationPanel())
        control->setVisible(show);
    // The list may still be empty, and then 0 stands for no choice.
    tab.watched.setIndex(tab.watched.count() > 0 ? 1 : 0);
    chooseWatched();
    tab.step.setNumber(0);
    tab.until.setNumber(0);
}

void EquationWindow::chooseWatched() {
    EquationTab& tab = active();
    // Repeating a fixed number of times makes sense only while the stepped variable is watched. The
    // first row offers it; it is withheld by its delete mark, under the program-wide hiding that
    // stays on once the panel has asked for it.
    Table& conditions = store()[conditionLists[0]];
    // Entry 3 is the stepped variable. For the other two the first condition is marked and marked
    // rows are hidden, so the loop below skips it; for entry 3 the marks are lifted and the
    // condition returns.
    if (tab.watched.index() != 3) {
        if (conditions.has(1))
            conditions.setMarked(1, true);
        store().setHidesMarked(true);
    } else {
        conditions.unmarkAll();
    }
    QStringList comparisons;
    for (Record row : conditions)
        if (!(store().hidesMarked() && row.isMarked()))
            comparisons << QString(row[conditionLists[0].condition]);
    tab.comparison.setItems(comparisons);
    // The first remaining condition is chosen each time, so changing what is watched discards an
    // earlier choice. The mask and limit are adapted afterwards to fit the new one.
    tab.comparison.setIndex(comparisons.isEmpty() ? 0 : 1);
    adaptToComparison();
}

void EquationWindow::adaptToComparison() {
    EquationTab& tab = active();
    const bool fixed = tab.comparison.text() == fixedRepetitions;
    // A repetition count is a whole number of up to six digits, while any other target takes up to
    // nine digits on either side of the point.
    tab.until.setMask(fixed ? "######" : "#########.#########");
    // The limit needs both the panel and a condition that might not be met, so this method must
    // not show it while the panel is closed.
    const bool panelShown = tab.iterates.isChecked();
    tab.limit.setVisible(panelShown && !fixed);
    tab.limitLabel.setVisible(panelShown && !fixed);
}

void EquationWindow::clearResult() {
    book_.clearResult(activeNumber());
    active().result.refresh();
}

void EquationWindow::clearAllValues() {
    const int number = activeNumber();
    const int count = slotsInUse(book_.tab(number));
    // Sets the variables in the book and not in their boxes, which is why refreshValues has to
    // follow. The loop starts at 2 because clearResult deals with the result.
    for (int slot = 2; slot <= std::min(count, equationSlotCount); ++slot)
        book_.setSlotValue(number, slot, 0);
    clearResult();
    refreshValues();
}

void EquationWindow::clearPage() {
    EquationTab& tab = active();
    tab.equation.setText({});
    tab.description.setValue(QString());
    book_.tab(activeNumber())
        .set({{equationList.equation, QString()},
              {equationList.evaluation, QString()},
              {equationList.description, QString()}});
    // Runs once box and record are both empty, so that the comparison sees the cleared state. The
    // explicit settings below come after it because they must override whatever keys it enabled.
    equationEdited();
    hideAllVariables(tab);
    showTransferKeys(tab, false, 0);
    hideIteration(tab);
    tab.resultFrame.setVisible(false);
    tab.calculate.setEnabled(false);
    tab.process.setEnabled(false);
    tab.save.setEnabled(false);
    tab.clear.setEnabled(false);
    context().windows.close("oEqCtl");
    tab.equation.setFocus();
}

// Redraws the active tab from what is stored; code that changes slots through the book calls this
// to bring the boxes into step.
void EquationWindow::refreshValues() {
    EquationTab& tab = active();
    tab.result.refresh();
    for (int row = 2; row <= equationSlotCount; ++row)
        tab.value(row).refresh();
    tab.limit.refresh();
}

void EquationWindow::showResultInWindow() {
    const Record record = book_.tab(activeNumber());
    // Type "C" marks a string result, which is shown in quotes: X = "12" for a string, X = 12 for
    // a number.
    const bool text = record[equationList.resultType] == QStringLiteral("C");
    const QString shown = text ? QString(quote) + resultText() + quote : resultText();
    dialogs::showBriefUntilOk(context(), resultName() + " = " + shown,
                              QString(text ? "String" : "Numeric or Logical") + " Result");
}

// The order of the three key presses matters: minus, then the result, then equals. With 100 in the
// calculator and a result of 30, this leaves 70.
void EquationWindow::subtractResult(bool calculateFirst) {
    if (calculateFirst)
        calculate();
    calculator().press(calc::Operator::Subtract);
    active().toCalculator.click();
    calculator().press(calc::Operator::Equals);
}

} // namespace nb::expr
