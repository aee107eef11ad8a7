/*
 * Calculates one tab's equation repeatedly while one variable moves by a fixed step, until a
 * count, a comparison or the tab's limit ends the run. Each pass asks for an interruption,
 * evaluates, stores the result in the tab and, if wanted, appends the pair to the step table.
 * Values are read back from the book, so the order of these stages matters.
 */
#include "expr/equations/single_run.h"

#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/nested_run.h"
#include "expr/equations/stepped_equation.h"
#include "expr/tables/result_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <cmath>

namespace nb::expr {

void recordStep(Store& store, double x, double y, const QString& xName, const QString& yName) {
    const Record row = store[equationTable].append({{equationTable.x, x}, {equationTable.y, y}});
    if (row.number() == 1)
        row.set({{equationTable.xName, xName.trimmed()}, {equationTable.yName, yName}});
}

bool runSingleIteration(EquationBook& book, Store& store, const SingleRunRequest& request) {
    using Subject = SingleRunRequest::Subject;
    Table& steps = store[equationTable];
    if (request.record)
        steps.clear();
    const int tab = request.tab;
    const double step = request.decrement ? -request.step : request.step;
    const double limit = book.tab(tab)[equationList.limit];
    auto value = [&] { return book.slotValue(tab, request.slot); };
    auto result = [&] { return book.slotValue(tab, 1); };
    auto stepOn = [&] { book.setSlotValue(tab, request.slot, value() + step); };
    // Gets the same signed step that `stepOn` adds, since it foresees the slot's values by that
    // addition.
    SteppedEquation equation(book, tab, request.slot, step);
    auto evaluate = [&] {
        // Asked before the calculation, so a stop leaves the steps already stored and recorded in
        // place.
        if (request.interrupted && request.interrupted())
            throw Error(QStringLiteral("Stopped by the Escape key."));
        book.storeResult(tab, equation.evaluate());
        if (!request.record)
            return;
        recordStep(store, value(), result(), request.variableName, request.resultName);
    };

    if (request.subject == Subject::Variable && request.comparison.contains(QStringLiteral("Fixed"))) {
        // With `until` at 3 this calculates three times and steps twice, so the variable ends on
        // the last value calculated. Below 1 nothing is calculated.
        for (int count = 1; count <= request.until; ++count) {
            evaluate();
            if (count + 1 <= request.until)
                stepOn();
        }
        return true;
    }
    // The variable's own test fails on reaching the limit, the result's tests only beyond it.
    const double allowed = request.subject == Subject::Variable ? limit - 1 : limit;
    // A limit of 3 allows four calculations when the result is tested and three when the variable
    // is.
    for (double passes = 0;;) {
        // Read before the calculation overwrites it; on the first pass it is the result the tab
        // held before the run.
        const double before = result();
        evaluate();
        const double tested = request.subject == Subject::Variable ? value()
                              : request.subject == Subject::Result ? result()
                                                                   : std::abs(before - result());
        // Tested before stepping, so the variable keeps the value that met the condition.
        if (compareBy(request.comparison, tested, request.until))
            return true;
        stepOn();
        if (++passes > allowed)
            return false;
    }
}

} // namespace nb::expr
