/*
 * Works out where the axes lie, how far a function is stretched, how a colour is tinted and how a
 * formula's text and step are read. Nothing here keeps state or touches a window, so the same
 * functions serve the canvas on screen and a printed page. The axes must be found before the
 * scale, because the room on either side of them limits it.
 */
#include "expr/plots/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nb::expr {
namespace {

constexpr int unnumberedAxisColumn = 10;
constexpr int edgeMargin = 2;
const QString setUpMark = "::";

// Pixels per unit: a room of 200 for an extreme of 4 gives 50. No value means that this side sets
// no limit.
std::optional<double> ratio(double room, double extreme) {
    // An extreme too close to 0 would need a scale that no number can hold.
    if (extreme <= 0 || !std::isfinite(room / extreme))
        return std::nullopt;
    return room / extreme;
}

/// The room that the larger side is given, and its extreme.
std::optional<double> preferredVertical(const Extremes& e, int axis, int height) {
    // With equal sides the narrower room decides: an axis at 100 of 400 pixels leaves 98 after the
    // margin.
    if (e.ySidesEqual())
        return ratio(std::min(axis, height - axis) - edgeMargin, e.yPos);
    // Below is taken too where the negative side leaves less room than the positive one.
    const bool below = (e.yNeg >= e.yPos || height - axis - e.yNeg < axis - e.yPos) && e.reachesBelow();
    if (below)
        return ratio(height - axis - edgeMargin, e.yNeg);
    return ratio(axis, e.yPos);
}

std::optional<double> preferredHorizontal(const Extremes& e, int axis, int width) {
    if (e.xNeg > e.xPos)
        return ratio(axis, e.xNeg);
    return ratio(width - axis - edgeMargin, e.xPos);
}

/// The preferred scale, kept small enough for both sides to stay on the canvas.
double keptInside(std::optional<double> preferred, std::optional<double> before,
                  std::optional<double> after) {
    std::optional<double> factor = preferred;
    // A limit can lower the scale but not raise it: preferred 98 with limits 120 and 60 gives 60.
    // Without a preferred scale the smaller limit is taken.
    for (const std::optional<double>& limit : {before, after}) {
        if (limit && (!factor || *limit < *factor))
            factor = limit;
    }
    // An axis on the very edge leaves a room of 0, or less once the margin is off; the scale then
    // falls back to 1.
    return factor && *factor > 0 ? *factor : 1;
}

int channel(int value, double fraction) {
    // At 50 percent a value of 100 becomes 178 (100 + 77.5, rounded); at -50 percent it becomes
    // 50.
    const double toward = fraction > 0 ? (255 - value) * fraction : value * fraction;
    return std::clamp(static_cast<int>(std::lround(value + toward)), 0, 255);
}

} // namespace

QPoint axesAt(double xAxisPercent, double yAxisPercent, QSize canvas) {
    const int row =
        xAxisPercent == 0 ? canvas.height() / 2 : static_cast<int>(xAxisPercent * canvas.height() / 100);
    const int column =
        yAxisPercent == 0 ? unnumberedAxisColumn : static_cast<int>(yAxisPercent * canvas.width() / 100);
    return {column, row};
}

ScaleFactors fitToCanvas(const Extremes& e, QPoint axes, QSize canvas) {
    const int row = axes.y(), column = axes.x();
    // The two limits use the full room without the margin, as they only have to keep samples on
    // the canvas.
    const double vertical = keptInside(preferredVertical(e, row, canvas.height()), ratio(row, e.yPos),
                                       ratio(canvas.height() - row, e.yNeg));
    const double horizontal = keptInside(preferredHorizontal(e, column, canvas.width()),
                                         ratio(column, e.xNeg), ratio(canvas.width() - column, e.xPos));
    return {horizontal, vertical};
}

QColor tinted(const QColor& color, double level) {
    if (level == 0)
        return color;
    const double fraction = level / 100;
    return QColor(channel(color.red(), fraction), channel(color.green(), fraction),
                  channel(color.blue(), fraction));
}

PlotFormula splitPlotFormula(const QString& text) {
    // Only the first mark splits: "a=2::a*x" gives "a=2" and "a*x", and any later "::" stays in
    // the formula.
    const qsizetype mark = text.indexOf(setUpMark);
    if (mark < 0)
        return {{}, text.trimmed()};
    return {text.left(mark).trimmed(), text.mid(mark + setUpMark.size()).trimmed()};
}

double stepTowardEnd(const SampleRange& range) {
    // From 0 to 10 a step of -0.5 becomes 0.5. Equal ends or a step of 0 leave the step as it is.
    const bool away =
        (range.begin < range.end && range.step < 0) || (range.begin > range.end && range.step > 0);
    return away ? -range.step : range.step;
}

} // namespace nb::expr
