#pragma once

#include "platform/core/value.h"
#include "platform/script/routines.h"

#include <memory>

namespace nb::expr {

class MemoryFits;

/// EvaluatePoly(x, coefficients, degree): the coefficients start with the constant.
double evaluatePolyRoutine(double x, const Value& coefficients, int degree);

/// PolyFit, NonlinearFit, CubicSpline and EvaluateSpline: the solvers, over a script's array of
/// (x, y) rows, filling or updating its other array in place.
void addScriptArrayRoutines(const Routines::Category& routines, const std::shared_ptr<MemoryFits>& fits);

} // namespace nb::expr
