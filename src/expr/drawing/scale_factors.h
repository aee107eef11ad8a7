#pragma once

#include "expr/plots/sampling.h"

#include <QPoint>
#include <QSize>

#include <vector>

namespace nb::expr {

/// Pixels per unit of x and of y.
struct ScaleFactors {
    double x = 1;
    double y = 1;
};

/// Fits a function's extremes into the room between the axes and the edges, 6 pixels short of the
/// top or bottom. `axes` is the pixel column of the y axis and the row of the x axis.
ScaleFactors scaleToExtremes(const Extremes& extremes, QPoint axes, QSize area);

/// Stretches the whole range of x across the width, and that of y over nine tenths of the height.
struct Span {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
ScaleFactors scaleToSpan(const Span& span, QSize area);

} // namespace nb::expr
