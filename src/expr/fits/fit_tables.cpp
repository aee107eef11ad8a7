/*
 * Gives each curve kind its table name, caption and short word, and builds the list of reserved
 * names from that same function, so a table a fit creates always matches its entry in the list.
 */
#include "expr/fits/fit_tables.h"

#include "memory/cells/cell_table.h"
#include "platform/tables/store.h"

namespace nb::expr {

FitNames namesOf(CurveKind kind, int degree) {
    switch (kind) {
    case CurveKind::Polynomial: {
        const QString digit = QString::number(degree);
        return {"polyfit_" + digit, "Poly Fit (" + digit + ")", "Poly"};
    }
    case CurveKind::Exponential: return {"expfit", "Exponential Fit", "Exp"};
    case CurveKind::Logarithmic: return {"logfit", "Logarithmic Fit", "Log"};
    case CurveKind::Power: return {"powerfit", "Power Fit", "Power"};
    }
    return {};
}

void returnToMemory(Store& store) {
    Table& cells = store[memory::cellTable];
    store.select(&cells);
    cells.goTo(1);
}

QStringList fitTableNames() {
    // Ten names in all: the results table, polyfit_1 to polyfit_6, and the three curves without a
    // degree.
    QStringList names{curveFitResultsName};
    for (int degree = 1; degree <= highestDegree; ++degree)
        names << namesOf(CurveKind::Polynomial, degree).table;
    for (CurveKind kind : {CurveKind::Exponential, CurveKind::Logarithmic, CurveKind::Power})
        names << namesOf(kind).table;
    return names;
}

} // namespace nb::expr
