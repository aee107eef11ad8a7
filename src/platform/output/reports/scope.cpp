/*
 * Turns a scope text into the records that it takes from a view. One pattern splits the text into
 * a range word, an amount and a condition. The range becomes a run of rows, and the condition then
 * picks from that run, in the view's order.
 */
#include "platform/output/reports/scope.h"

#include "platform/core/rounding.h"
#include "platform/script/formula.h"
#include "platform/tables/table_view.h"

#include <QRegularExpression>

#include <algorithm>

namespace nb::output {
namespace {

/// Rows of a view, from 1.
struct RowRange {
    int first;
    int count;
};

RowRange rowsOf(const TableView& view, const QString& range, int number) {
    if (range == "RECORD") {
        const int row = view.rowOf(number);
        return {row, row > 0 ? 1 : 0};
    }
    if (range != "REST" && range != "NEXT")
        return {1, view.count()};
    const int first = std::max(1, view.rowOf(view.table().currentNumber()));
    // With 10 rows and the current record on row 4, 7 rows are left, so "NEXT 10" takes 7.
    const int rest = view.count() - first + 1;
    return {first, range == "REST" ? rest : std::min(number, rest)};
}

} // namespace

std::vector<Record> recordsInScope(Interpreter& interpreter, const TableView& view, const QString& scope) {
    // The branch reset (?| gives both alternatives the same group numbers, so "NEXT 10 FOR nx > 0"
    // yields NEXT, 10 and "FOR nx > 0".
    static const QRegularExpression form(
        R"(^\s*(?|(ALL|REST)\s*(?=FOR\b|$)|(RECORD|NEXT)\b(.+?)(?=\bFOR\b|$))?(.*)$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch parts = form.match(scope);
    const QString amount = parts.captured(2);
    const int number = amount.isEmpty() ? 0 : clampedInt(Formula(interpreter, amount).number());
    const Condition condition(interpreter, parts.captured(3));

    const RowRange rows = rowsOf(view, parts.captured(1).toUpper(), number);
    std::vector<Record> records;
    for (int offset = 0; offset < rows.count; ++offset) {
        if (const Record record = view[rows.first + offset]; condition(record))
            records.push_back(record);
    }
    return records;
}

} // namespace nb::output
