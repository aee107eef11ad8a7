#pragma once

#include "expr/fits/curves.h"

#include "platform/tables/field.h"

#include <QString>
#include <QStringList>

namespace nb {
class Store;
}

namespace nb::expr {

/// The fields that the fits add to copies of the memory cells.
inline const NumberField fittedField{"fitted"};
inline const NumberField residualField{"resid"};
inline const NumberField errorField{"ncferror"};

/// The table of the script fits' points.
struct CurveFitResultSchema : Schema {
    using Schema::Schema;

    NumberField x{*this, "x", FieldDecimals{2}};
    NumberField original{*this, "original_y", FieldDecimals{2}};
    NumberField fitted{*this, "fitted_y", FieldDecimals{2}};
};

inline const QString curveFitResultsName = "CurveFitResults";

/// What the menu calls a fit, and where it keeps its points.
struct FitNames {
    QString table;     ///< "polyfit_3", "expfit"
    QString caption;   ///< "Poly Fit (3)", "Exponential Fit"
    QString shortWord; ///< "Poly", "Exp"
};

FitNames namesOf(CurveKind kind, int degree = 1);

/// Makes the memory the selected table at its first cell, as scripts expect after a fit.
void returnToMemory(Store& store);

/// The names of every table that the fits make, so that no user table takes one.
QStringList fitTableNames();

} // namespace nb::expr
