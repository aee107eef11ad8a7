/*
 * Does the arithmetic of a least-squares polynomial, a gradient descent and a natural cubic
 * spline, and writes two of the curves as text. No table or window is touched: points come in as
 * spans and results go back as values. A spline takes two steps, since splineAt needs the pieces
 * from naturalSpline together with the very knots they were made from.
 */
#include "expr/fits/memory_fits.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>

namespace nb::expr {
namespace {

constexpr int mostSteps = 1000;
constexpr double stepSize = 0.001;
constexpr double tolerance = 0.0001;
constexpr double smallestA = 0.000001;
constexpr int equationDecimals = 7;

/// A number in a picture of `digits` places before the point and `decimals` after it.
QString pictured(double value, int digits, int decimals) {
    return fixedText(value, decimals, digits + 1 + decimals);
}

} // namespace

std::vector<double> polynomialCoefficients(std::span<const FitPoint> points, int degree) {
    std::vector<double> x, y;
    for (const FitPoint& point : points) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    if (const auto polynomial = lib::FittedPolynomial::fit(x, y, degree))
        return polynomial->coefficients();
    // Keeps the length at degree + 1, because callers index every power up to the degree.
    return std::vector<double>(static_cast<std::size_t>(degree) + 1, 0.0);
}

QString cubicEquation(std::span<const double> coefficients) {
    QString text = "Y = ";
    bool first = true;
    for (auto power = static_cast<int>(coefficients.size()) - 1; power >= 0; --power) {
        // The solver leaves a trace of rounding where an exact fit has a 0; what is written as 0 is one.
        const double c = roundTo(coefficients[power], equationDecimals);
        if (c == 0)
            continue;
        // A negative term brings its own minus, which the replace at the end widens to "- ", so
        // only a positive term after the first needs a plus.
        text += c > 0 && !first ? " + " : " ";
        text += pictured(c, 7, equationDecimals);
        text += power > 0 ? " * X^" + QString::number(power) : " ";
        first = false;
    }
    // With every coefficient rounded to 0 the text would stop at the equals sign, so a single zero
    // is written.
    if (first)
        text += " " + pictured(0, 7, equationDecimals) + " ";
    return text.replace("-", "- ");
}

std::variant<DescentResult, DescentFailure> descend(std::span<const FitPoint> points, Exponential start) {
    Exponential curve = start;
    for (int step = 0; step < mostSteps; ++step) {
        double squaredError = 0, gradientA = 0, gradientB = 0;
        int counted = 0;
        for (const FitPoint& point : points) {
            // e^x overflows a double a little above 709, so the cap keeps growth finite; the
            // product with a can still overflow, and such a point is skipped.
            const double growth = std::exp(std::min(curve.b * point.x, highestExponent));
            const double prediction = curve.a * growth;
            if (!std::isfinite(prediction))
                continue;
            const double miss = prediction - point.y;
            squaredError += miss * miss;
            // These are the derivatives of miss squared by a and by b. With a = 1, b = 0 and the
            // one point (1, 3), growth is 1, miss is -2 and both gradients are -4, so a and b each
            // rise by 0.004.
            gradientA += 2 * miss * growth;
            gradientB += 2 * miss * curve.a * point.x * growth;
            ++counted;
        }
        if (counted == 0)
            return DescentFailure::NoUsablePoint;
        curve.a -= stepSize * gradientA / counted;
        curve.b -= stepSize * gradientB / counted;
        // The error is a sum taken before this step moved the curve, so the last step is kept when
        // the loop ends.
        if (squaredError < tolerance)
            break;
    }
    const bool reset = std::abs(curve.a) < smallestA;
    if (reset)
        curve.a = 1;
    return DescentResult{curve, reset};
}

QString exponentialEquation(const Exponential& curve) {
    return "Y = " + pictured(curve.a, 5, 8) + " * EXP(" + pictured(curve.b, 5, 8) + " * X)";
}

std::optional<std::vector<SplinePiece>> naturalSpline(std::span<const FitPoint> knots) {
    const auto m = static_cast<int>(knots.size()) - 1;
    if (m < 1)
        return std::nullopt;
    std::vector<double> h(m);
    for (int i = 0; i < m; ++i) {
        h[i] = knots[i + 1].x - knots[i].x;
        // Only neighbours with equal x are refused here, so the caller must supply the knots in
        // order of x.
        if (h[i] == 0)
            return std::nullopt;
    }
    // The tridiagonal system for the quadratic coefficients, with c = 0 at both ends.
    std::vector<double> lower(m + 1, 0.0), diagonal(m + 1, 1.0), upper(m + 1, 0.0), right(m + 1, 0.0);
    for (int i = 1; i < m; ++i) {
        lower[i] = h[i - 1];
        diagonal[i] = 2 * (h[i - 1] + h[i]);
        upper[i] = h[i];
        // For knots (0,0), (1,1), (2,0) the middle row has diagonal 4 and right side 3 * (-1 - 1)
        // = -6, which gives c = -1.5 there.
        right[i] = 3 * ((knots[i + 1].y - knots[i].y) / h[i] - (knots[i].y - knots[i - 1].y) / h[i - 1]);
    }
    // Elimination clears the lower band from the top down, then the next loop solves for c from
    // the bottom up, as each c needs the one after it.
    for (int i = 1; i <= m; ++i) {
        if (diagonal[i - 1] == 0)
            return std::nullopt;
        const double factor = lower[i] / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        right[i] -= factor * right[i - 1];
    }
    std::vector<double> c(m + 1, 0.0);
    for (int i = m; i >= 0; --i) {
        if (diagonal[i] == 0)
            return std::nullopt;
        c[i] = (right[i] - (i < m ? upper[i] * c[i + 1] : 0.0)) / diagonal[i];
    }
    std::vector<SplinePiece> pieces;
    for (int i = 0; i < m; ++i) {
        const double slope = (knots[i + 1].y - knots[i].y) / h[i];
        pieces.push_back(
            {knots[i].y, slope - h[i] * (c[i + 1] + 2 * c[i]) / 3, c[i], (c[i + 1] - c[i]) / (3 * h[i])});
    }
    return pieces;
}

double splineAt(std::span<const FitPoint> knots, std::span<const SplinePiece> pieces, double x) {
    std::size_t piece = 0;
    // An x on a knot belongs to the piece starting there. Both spans must have an entry, since the
    // first of each is read without a test.
    while (piece + 1 < pieces.size() && piece + 1 < knots.size() && x >= knots[piece + 1].x)
        ++piece;
    const double t = x - knots[piece].x;
    const SplinePiece& p = pieces[piece];
    return p.a + t * (p.b + t * (p.c + t * p.d));
}

} // namespace nb::expr
