/*
 * Turns the label expression of a chart request into texts for the shapes. The expression is
 * evaluated on the whole table first; then each result is formatted and joined with the extra
 * text.
 */
#include "charts/data/shape_labels.h"

#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/value_text.h"
#include "platform/script/formula.h"
#include "platform/script/routines.h"
#include "platform/tables/table.h"
#include "platform/ui/context.h"

namespace nb::charts {
namespace {

std::vector<Value> resultsOf(Interpreter& interpreter, Table& table, const QString& expression) {
    if (expression.trimmed().isEmpty())
        return {};
    // An Error in the expression, or on a single record, discards the results gathered so far. The
    // caller gets a complete list or an empty one, never a part whose labels would stop midway
    // through the shapes.
    try {
        const Formula formula(interpreter, expression);
        std::vector<Value> results;
        for (const Record record : table)
            results.push_back(formula.valueOn(record));
        return results;
    } catch (const Error&) {
        return {};
    }
}

} // namespace

QStringList shapeLabelsOf(Context& context, Table& table, const ChartRequest& request) {
    const auto& [expression, extraText, inFront] = request.shapeLabels;
    QStringList labels;
    for (const Value& result : resultsOf(context.interpreter, table, expression)) {
        // Only numbers go to the routine, which would evaluate a text as a formula.
        const Value shown = result.isNumber() ? context.routines.call("FormatAsInCalc", {result, 0}) : result;
        labels.append(lib::withAffix(valueText(shown), extraText, inFront, request.ofMemory));
    }
    return labels;
}

} // namespace nb::charts
