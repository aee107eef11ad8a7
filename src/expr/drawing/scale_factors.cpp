/*
 * Divides the pixels available by the extent to be shown, separately for x and y.
 */
#include "expr/drawing/scale_factors.h"

#include <algorithm>
#include <cmath>

namespace nb::expr {
namespace {

constexpr int edgeMargin = 6;
constexpr double heightShare = 0.9;

/// A range of 0 would make the factor infinite; it stands at 1, which leaves 0 on the axis.
double fit(double room, double extreme) {
    return extreme == 0 ? 1 : room / extreme;
}

double verticalFactor(const Extremes& e, int axisRow, int height) {
    // Equal sides must both fit, so the narrower one decides: axis row 100 of 300 leaves 94
    // pixels, and an extreme of 2 gives 47.
    if (e.ySidesEqual())
        return fit(std::min(axisRow, height - axisRow) - edgeMargin, e.yPos);
    if (e.yNeg >= e.yPos && e.reachesBelow())
        return fit(height - axisRow - edgeMargin, e.yNeg);
    return fit(axisRow - edgeMargin, e.yPos);
}

} // namespace

ScaleFactors scaleToExtremes(const Extremes& extremes, QPoint axes, QSize area) {
    // The side with the larger extreme sets the factor; a tie goes to the right.
    const double x = extremes.xNeg > extremes.xPos ? fit(axes.x(), extremes.xNeg)
                                                   : fit(area.width() - axes.x(), extremes.xPos);
    return {x, verticalFactor(extremes, axes.y(), area.height())};
}

ScaleFactors scaleToSpan(const Span& span, QSize area) {
    return {fit(area.width(), span.xMax - span.xMin),
            fit(heightShare * area.height(), span.yMax - span.yMin)};
}

} // namespace nb::expr
