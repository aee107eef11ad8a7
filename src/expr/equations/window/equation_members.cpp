// What the Equation Processor publishes for scripts and other windows.

#include "expr/equations/equation_tables.h"
#include "expr/equations/parser.h"
#include "expr/equations/single_run.h"
#include "expr/equations/window/equation_window.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <utility>

namespace nb::expr {
namespace {

constexpr int enterKeyCode = 13;

} // namespace

// Publishes the window's actions under the names scripts call. They run the same methods as the
// keys or click the keys themselves, so a change to one of those methods reaches scripts as well.
void EquationWindow::addScriptMembers() {
    addProperty("opagex", [this] { return Value(ObjectRef(active().page)); });
    // Gives the number remembered when an equation was processed, whereas cgetactivetab() asks for
    // the active tab on each call.
    addProperty("nactivepage", [this] { return double(activeTab_); });
    addProperty("nlasttab", [this] { return double(lastTab_); });
    addMethod("ClearResultVariable()", [this] { clearResult(); });
    addMethod("RefreshVariables()", [this] { refreshValues(); });
    addMethod("CreateVariableList()", [this] { processEquation(); });
    addMethod("Calculate()", [this] { calculate(); });
    // The box passed in is ignored: the calculation concerns the active tab, and runs only if its
    // automatic calculation is checked.
    addMethod("AutoCalc(oBox)", [this](Object&) { autoCalculate(); });
    addMethod("CheckEqChanged()", [this] { equationEdited(); });
    addMethod("ShowAutomationOptions(lShow)", [this](bool show) { showIteration(show); });
    addMethod("ClearPage()", [this] { clearPage(); });
    addMethod("ClearAllVarValues()", [this] { clearAllValues(); });
    addMethod("DispResultInWindow()", [this] { showResultInWindow(); });
    addMethod("SaveEquation()", [this] { saveEquation(); });
    addMethod("EnterEquationName()", [this] { editName(); });
    addMethod("EnableRecallDelete()", [this] { enableRecallDelete(); });
    // Both work on the saved equation chosen in the list.
    addMethod("SaveData()", [this] {
        // With nothing chosen in the list there is no record to write to, and the call does
        // nothing. RecallData() follows the same rule.
        if (const std::optional<int> chosen = chosenSaved())
            storeData(store()[savedEquations].at(*chosen), tabData());
    });
    addMethod("RecallData()", [this] {
        if (const std::optional<int> chosen = chosenSaved())
            restoreData(dataIn(store()[savedEquations].at(*chosen)));
    });
    addMethod("PrintTab()", [this] { printTab(); });
    addMethod("EnterCharVal()", [this] { openStringVariables(); });
    // Clicking the label keeps its full behaviour, including bringing forward a list that is
    // already open.
    addMethod("ViewEquations()", [this] { active().equationLabel.click(); });
    addMethod("TransferToCalc()", [this] { active().toCalculator.click(); });
    addMethod("TransferToMemory()", [this] { active().toMemory.click(); });
    addMethod("TransferFromCalc(oBox, lCalculate)",
              [this](Object& box, bool thenCalculate) { bringIn(valueBox(box), thenCalculate); });
    // The page argument is accepted but not used; the active tab's result is subtracted.
    addMethod("mceq(oPage, lCalculate)",
              [this](Object&, bool calculateFirst) { subtractResult(calculateFirst); });
    addMethod("ShowMathFunctions()", [this] { active().catalogue.click(); });
    addProperty("nsavedcolor", [this] { return launcherColor_; });
    addTabMembers();
    addIterationMembers();
    addToolTipMembers();
}

void EquationWindow::addTabMembers() {
    addMethod("ctranslateequation(cEquation, cName, cField)", replaceName);
    // Only the first character is tested, and an empty string gives false.
    addMethod("lisalphanumeric(cCharacter)", [](const QString& character) {
        return !character.isEmpty() && isWordCharacter(character.front());
    });
    // Calculates with the text the script supplies and redraws only the result, leaving the
    // variable boxes as they are.
    addMethod("DoCalcWithUpdate(cEvaluation)", [this](const QString& text) {
        book_.calculate(activeNumber(), text);
        active().result.refresh();
    });
    addMethod("HideAllVariables()", [this] { hideAllVariables(active()); });
    addMethod("ShowCalcButtons(lShow, nCount)",
              [this](bool show, int count) { showTransferKeys(active(), show, count); });
    addMethod("SetDecimalFormat(cDecimals)", [this](const QString& choice) {
        // "E" is position 14, and a number lies one above its decimals: "2" gives position 3. Text
        // that is not a number converts to 0 and so gives position 1.
        active().decimals.setPosition(choice.trimmed() == "E" ? 14 : choice.toInt() + 1);
        applyDecimals();
    });
    addMethod("EnableClear()", [this] { active().clear.setEnabled(!active().equation.text().isEmpty()); });
    addMethod("ClickEqProc(nKeyCode)", [this](int code) {
        if (code == enterKeyCode)
            active().process.setFocus();
    });
}

void EquationWindow::addIterationMembers() {
    // Hands the outcome of the run straight to the script, without the warning, redraw and table
    // of steps that calculate() adds.
    addMethod("ComplexCalc()", [this] { return runIteration(); });
    addMethod("SaveToEqTable(nX, nY, cVariable, cResult)",
              [this](double x, double y, const QString& variable, const QString& result) {
                  // The equation list is made the current table again after the step is written,
                  // so that a script's next step finds it selected.
                  recordStep(store(), x, y, variable, result);
                  store().select(&store()[equationList]);
              });
    addMethod("ldisablerepetitions()", [this] { adaptToComparison(); });
    addMethod("ShowEquationTable()", [this] { active().showTable.click(); });
    addMethod("SaveToExcel()", [this] { active().exportTable.click(); });
    addMethod("OpenEqCtl()", [this] { active().severalVariables.click(); });
}

// Scripts ask for the tooltips by the names of the routines that make them.
void EquationWindow::addToolTipMembers() {
    // Each entry maps a tab to one of its controls instead of naming a control, because the tab in
    // front is known only when the script calls. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    const std::pair<const char*, Control& (*)(EquationTab&)> tips[] = {
        {"caclttt()", [](EquationTab& tab) -> Control& { return tab.calculate; }},
        {"ccalctranstt()", [](EquationTab& tab) -> Control& { return tab.toCalculator; }},
        {"mceqttt()", [](EquationTab& tab) -> Control& { return tab.subtractEquals; }},
        {"showmemtt()", [](EquationTab& tab) -> Control& { return tab.toMemory; }},
        {"getcleartooltip()", [](EquationTab& tab) -> Control& { return tab.clearResult; }},
        {"csavetooltip()", [](EquationTab& tab) -> Control& { return tab.save; }},
    };
    // The function pointer is captured by copy, since the array is local and gone by the time a
    // script calls the method.
    for (const auto& [name, control] : tips)
        addMethod(name, [this, control] { return control(active()).toolTipText(); });
    // Row 1 is the result and has no key of this kind, so the row is clamped: 1 yields the tip of
    // row 2.
    addMethod("settransfromcalctip(oKey, nRow)", [this](Object&, int row) {
        return active().fromCalculatorKey(std::clamp(row, 2, equationSlotCount)).toolTipText();
    });
    addMethod("cgetactivetab()", [this] { return lib::quoted(QString::number(activeNumber())); });
}

// Finds the box by identity, not by name, so a box of another tab is refused even if it sits in
// the same row. An object that is no control casts to null, matches no box and ends in the Error.
NumberBox& EquationWindow::valueBox(Object& object) {
    EquationTab& tab = active();
    for (int row = 2; row <= equationSlotCount; ++row)
        if (&tab.value(row) == dynamic_cast<Control*>(&object))
            return tab.value(row);
    throw Error("The object is not a value box of the active tab.");
}

} // namespace nb::expr
