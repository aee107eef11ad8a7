/*
 * Connects the equation feature to the program: it declares the tables, registers the windows and
 * routines, and offers the equation parser to scripts. A script call goes through parseForScripts,
 * which returns only success or failure and leaves the details in interpreter variables.
 */
#include "expr/equations/install.h"

#include "expr/equations/equation_tables.h"
#include "expr/equations/iteration/iteration_window.h"
#include "expr/equations/page_routines.h"
#include "expr/equations/parser.h"
#include "expr/equations/saved_equations.h"
#include "expr/equations/strings/string_window.h"
#include "expr/equations/tab_report.h"
#include "expr/equations/window/equation_list_window.h"
#include "expr/equations/window/equation_routines.h"
#include "expr/equations/window/equation_settings.h"
#include "expr/equations/window/equation_window.h"
#include "platform/core/array.h"
#include "platform/script/interpreter.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

namespace nb::expr {
namespace {

// Reuses a variable only if it is an array of exactly this shape, which keeps what it holds for
// other tabs; a missing variable or one of another shape is dimensioned anew. Zero columns stand
// for a one-dimensional array.
Array& arrayNamed(Interpreter& interpreter, const QString& name, int rows, int columns = 0) {
    if (interpreter.has(name)) {
        const Value held = interpreter.get(name);
        if (held.isArray() && held.array()->rows() == rows && held.array()->columns() == columns)
            return *held.array();
    }
    return *interpreter.dimension(name, rows, columns);
}

/// Leaves what the parse found in the program-wide variables that scripts read after it.
bool parseForScripts(Interpreter& interpreter, const QString& text, int tab) {
    // The tab number is used as an array index below, so one outside 1 to 10 is turned away before
    // any variable changes.
    if (tab < 1 || tab > equationTabCount)
        return false;
    const ParsedEquation parsed = parseEquation(text);
    Array& names =
        arrayNamed(interpreter, QStringLiteral("cvarlist"), equationTabCount, maxEquationVariables);
    Array& counts = arrayNamed(interpreter, QStringLiteral("nvarndx"), equationTabCount);
    Array& functions = arrayNamed(interpreter, QStringLiteral("cfnlist"), maxEquationParentheses);
    // These are set even when the parse failed, so a script has to look at the returned flag
    // before it relies on them.
    interpreter.set(QStringLiteral("cnewequation"), parsed.equation);
    interpreter.set(QStringLiteral("ccequation"), parsed.working);
    interpreter.set(QStringLiteral("npx"), double(tab));
    interpreter.set(QStringLiteral("nfnlistndx"), double(parsed.functions.size()));
    // The loops below overwrite only as many entries as were found. If a tab had four names and
    // now has two, entries 3 and 4 keep the old ones, and this count tells which are current;
    // nfnlistndx does the same for the functions.
    counts.at(tab) = Value(double(parsed.variables.size()));
    for (int k = 0; k < parsed.variables.size(); ++k)
        names.at(tab, k + 1) = Value(parsed.variables[k]);
    for (int k = 0; k < parsed.functions.size(); ++k)
        functions.at(k + 1) = Value(parsed.functions[k]);
    return parsed.ok();
}

} // namespace

void installEquations(const tools::Suite& suite) {
    Store& store = suite.context.store;
    // The tables are declared ahead of the windows, whose code looks them up in the store:
    // IterationWindow does so in its constructor.
    store.declare(equationList, variableNames, variableChoices, stringVariables, savedEquations);
    for (const ConditionListSchema& list : conditionLists)
        store.declare(list);
    store.declare(lastEquationTab);
    suite.addWindow<EquationWindow>({EquationWindow::module, EquationWindow::published});
    suite.context.windows.add<EquationListWindow>(
        {EquationListWindow::module, EquationListWindow::published});
    suite.context.windows.add<IterationWindow>({IterationWindow::module, IterationWindow::published});
    suite.context.windows.add<StringWindow>({StringWindow::module, StringWindow::published});
    addEquationWindowRoutines(suite.context);
    addPageRoutines(suite.context);
    addTabReport(suite.context);
    // The routine below captures this reference, so the interpreter has to live as long as the
    // routine can be called.
    Interpreter& interpreter = suite.context.interpreter;
    suite.context.routines.category("Equations")
        .add(
            "ParseEquation7(cEquation, nPage)",
            [&interpreter](const QString& text, int tab) { return parseForScripts(interpreter, text, tab); },
            "Finds the variables and functions of an equation for a tab, and leaves them in cvarlist, "
            "nvarndx, cfnlist and cnewequation.");
}

} // namespace nb::expr
