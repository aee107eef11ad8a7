/*
 * Fits a least-squares line through values in one pass over their distances from the means, then
 * words the result as text. The equation and the report share one six-decimal format, so their
 * figures agree.
 */
#include "memory/statistics/regression.h"

#include "lib/statistics.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"

#include <QStringList>

#include <cmath>

namespace nb::memory {

namespace {

QString figure(double value) {
    constexpr int decimals = 6;
    constexpr int room = 40;
    return fixedText(value, decimals, room);
}

} // namespace

// With a single value xx would be 0 and the slope undefined, hence the minimum of two. For 2, 4, 6
// the means are 2 and 4, xy is 4 and xx is 2, which gives slope 2 and intercept 0.
Regression Regression::of(std::span<const double> values) {
    const double meanX = (static_cast<double>(values.size()) + 1) / 2;
    const double meanY = lib::mean(values);

    // Sums of distances from the means keep the digits that sums of raw squares would cancel.
    lib::Total xx, xy, yy;
    double x = 0;
    for (double y : values) {
        const double dx = ++x - meanX;
        const double dy = y - meanY;
        xx.add(dx * dx);
        xy.add(dx * dy);
        yy.add(dy * dy);
    }
    // Squares of very large distances overflow to infinity, and R-squared would then mean nothing.
    if (!std::isfinite(yy.value()))
        throw Error("The values are too large for a regression.");

    Regression line;
    line.slope = xy.value() / xx.value();
    line.intercept = meanY - line.slope * meanX;
    // Equal values keep the default of 1, since their yy is 0 or a rounding residue. Tiny
    // differences can also square to 0, so yy is tested as well.
    if (lib::range(values) > 0 && yy.value() > 0)
        line.rSquared = line.slope * xy.value() / yy.value();
    return line;
}

QString Regression::equation() const {
    return "Y = " + figure(intercept) + " + " + figure(slope) + " * X";
}

QString Regression::report(const QString& cellsName) const {
    const QStringList lines{
        "Linear Regression Data: " + lib::quoted(cellsName) + " Mem Cells",
        "",
        "Slope: " + figure(slope),
        "Intercept: " + figure(intercept),
        "R-squared: " + figure(rSquared),
        "",
        "Equation: " + equation(),
        "(Equation is available to paste as copied text)",
    };
    return lines.join('\r');
}

} // namespace nb::memory
