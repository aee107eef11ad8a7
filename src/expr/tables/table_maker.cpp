/*
 * Compiles formula text into callables and has makeTable() run them, appending each row it yields
 * to the method's table. The order in fillResultTable() matters: clear, compile, generate, and the
 * title last, because it is stored in the first row.
 */
#include "expr/tables/table_maker.h"

#include "expr/tables/result_tables.h"
#include "platform/script/formula.h"
#include "platform/tables/store.h"

namespace nb::expr {
namespace {

void writeTitle(Table& table, const QString& name) {
    // Without a first row there is nowhere to put the title, so an empty table gets none.
    if (!table.isEmpty())
        table.first().set(mathTable.title, name);
}

TableFormulas compile(Interpreter& interpreter, const TableRequest& request, const QString& formula) {
    if (request.method == Method::Sum) {
        const Formula term{interpreter, formula, {"x", "n"}};
        // The lambdas capture the formula by value, so they stay valid after compile() returns.
        return {.y = [term](double x, double n) { return term.number({x, n}); }, .termOfXAndN = term};
    }
    const auto [yText, zText] =
        request.method == Method::Pair ? pairParts(formula) : std::pair{formula, QString()};
    const Formula y{interpreter, yText, {"x"}};
    TableFormulas formulas{.y = [y](double x, double) { return y.number({x}); }, .yOfX = y};
    if (request.method == Method::Pair) {
        const Formula z{interpreter, zText, {"x"}};
        formulas.z = [z](double x) { return z.number({x}); };
    }
    return formulas;
}

} // namespace

std::pair<QString, QString> pairParts(const QString& formula) {
    const qsizetype colon = formula.indexOf(':');
    if (colon < 0)
        return {formula, QString()};
    // Later colons stay in the second part: "x+1:x*2" gives "x+1" and "x*2", while "a:b:c" gives
    // "a" and "b:c".
    return {formula.left(colon), formula.mid(colon + 1)};
}

Table& resultTable(Store& store, Method method) {
    return method == Method::Pair ? store[xyzTable] : store[mathTable];
}

void fillResultTable(Interpreter& interpreter, Store& store, const TableRequest& request,
                     const QString& formula, const QString& name, const std::function<bool()>& stopped) {
    Table& table = resultTable(store, request.method);
    // Cleared before compiling, and compiling is outside the try, so an exception from compile()
    // leaves the table empty and untitled.
    table.clear();
    const TableFormulas formulas = compile(interpreter, request, formula);
    const bool pair = request.method == Method::Pair;
    try {
        makeTable(
            request, formulas,
            [&](const TableRow& row) {
                table.appendValues(pair ? RecordValues{row.x, row.y, row.z} : RecordValues{row.x, row.y});
            },
            stopped);
    } catch (...) {
        // The rows made before the failure are kept, so they get their title before the exception
        // goes on.
        writeTitle(table, name);
        throw;
    }
    writeTitle(table, name);
}

} // namespace nb::expr
