/*
 * Fits a curve to points and gives its value at x and its equation as text. fitCurve sends
 * polynomials to the library's fit and the other three kinds through logarithms to a straight
 * line; each path returns either a finished Curve or a reason for refusing. Coefficients are
 * checked to be finite before a Curve is made, so a result too large to represent ends as a
 * refusal.
 */
#include "expr/fits/curves.h"

#include "platform/core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace nb::expr {
namespace {

/// The slope and intercept of the straight line through (p, q) by least squares, from sums of
/// distances to the means, which keep the digits that raw sums of squares cancel.
struct Line {
    double slope;
    double intercept;
};

// Both lists must have the same length. For (1,3), (2,5), (3,7) the means are 2 and 5, pp is 2 and
// pq is 4, giving slope 2 and intercept 1.
std::optional<Line> straightLine(const std::vector<double>& p, const std::vector<double>& q) {
    const auto n = static_cast<double>(p.size());
    double meanP = 0, meanQ = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Dividing each term by n keeps the running sum from growing beyond the range of a double.
        meanP += p[i] / n;
        meanQ += q[i] / n;
    }
    double pp = 0, pq = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        pp += (p[i] - meanP) * (p[i] - meanP);
        pq += (p[i] - meanP) * (q[i] - meanQ);
    }
    // Zero when all p are equal, or when there are no points: no slope can be found then.
    if (pp == 0)
        return std::nullopt;
    const double slope = pq / pp;
    return Line{slope, meanQ - slope * meanP};
}

FitOutcome fitPolynomial(std::span<const FitPoint> points, int degree) {
    // A degree out of range gets the same refusal as too few points.
    if (degree < 1 || degree > highestDegree)
        return FitRefusal::TooFewPoints;
    std::vector<double> x, y;
    for (const FitPoint& point : points) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    std::optional<lib::FittedPolynomial> polynomial = lib::FittedPolynomial::fit(x, y, degree);
    if (!polynomial)
        return FitRefusal::TooFewPoints;
    if (!allFinite(polynomial->coefficients()))
        return FitRefusal::TooLarge;
    return Curve::ofPolynomial(std::move(*polynomial));
}

/// The exponential, logarithmic and power curves are straight lines through logarithms.
FitOutcome fitThroughLogarithms(CurveKind kind, std::span<const FitPoint> points) {
    // The lines fitted are ln y = ln a + b*x for the exponential, y = a + b*ln x for the
    // logarithmic and ln y = ln a + b*ln x for the power curve. Where y is logged, the fit
    // minimises errors in ln y, not in y.
    const bool logOfX = kind != CurveKind::Exponential;
    const bool logOfY = kind != CurveKind::Logarithmic;
    std::vector<double> p, q;
    for (const FitPoint& point : points) {
        // One such point refuses the whole fit, since zero and negative numbers have no real
        // logarithm. Each axis is tested only if it is logged, so an exponential accepts x of 0 or
        // below.
        if ((logOfX && point.x <= 0) || (logOfY && point.y <= 0))
            return FitRefusal::NotPositive;
        p.push_back(logOfX ? std::log(point.x) : point.x);
        q.push_back(logOfY ? std::log(point.y) : point.y);
    }
    if (p.size() < 2)
        return FitRefusal::TooFewPoints;
    const std::optional<Line> line = straightLine(p, q);
    // Two or more points were given, but all at the same x.
    if (!line)
        return FitRefusal::TooFewPoints;
    // For the exponential and power curves the intercept is ln a, so 0 gives a = 1. A large
    // intercept can make exp infinite, which the next check catches.
    const double a = kind == CurveKind::Logarithmic ? line->intercept : std::exp(line->intercept);
    if (!allFinite(std::array{a, line->slope}))
        return FitRefusal::TooLarge;
    return Curve::of(kind, a, line->slope);
}

/// The terms of a polynomial from the highest power down, the first with its own sign.
QString polynomialEquation(const std::vector<double>& coefficients) {
    QString text = "y = ";
    // Coefficients are stored from the constant up, so {1, -2, 3} reads 3*x^2, then - 2*x^1, then
    // + 1. The size is cast to a signed type so that the count can pass below 0 and end the loop.
    for (auto power = static_cast<int>(coefficients.size()) - 1; power >= 0; --power) {
        const double c = coefficients[power];
        const bool first = power + 1 == static_cast<int>(coefficients.size());
        if (first)
            text += fitNumber(c);
        else
            text += (c < 0 ? " - " : " + ") + fitNumber(std::abs(c));
        if (power > 0)
            text += "*x^" + QString::number(power);
    }
    return text;
}

} // namespace

Curve Curve::ofPolynomial(lib::FittedPolynomial polynomial) {
    // Sets no kind, so it relies on the default of kind_ being the polynomial one.
    Curve curve;
    curve.polynomial_ = std::move(polynomial);
    return curve;
}

Curve Curve::of(CurveKind kind, double a, double b) {
    Curve curve;
    curve.kind_ = kind;
    curve.a_ = a;
    curve.b_ = b;
    return curve;
}

double Curve::at(double x) const {
    switch (kind_) {
    case CurveKind::Polynomial: return polynomial_->at(x);
    case CurveKind::Exponential: return a_ * std::exp(b_ * x);
    // Needs x above 0: at 0 the logarithm is infinite, and below 0 it is not a number.
    case CurveKind::Logarithmic: return a_ + b_ * std::log(x);
    case CurveKind::Power: return a_ * std::pow(x, b_);
    }
    return 0;
}

QString Curve::equation() const {
    switch (kind_) {
    case CurveKind::Polynomial: return polynomialEquation(polynomial_->coefficients());
    case CurveKind::Exponential: return "y = " + fitNumber(a_) + " * e^(" + fitNumber(b_) + "*x)";
    case CurveKind::Logarithmic:
        // The sign of b is written as the operator, so the number itself is printed without one: b
        // of -2 gives " - " and then 2.
        return "y = " + fitNumber(a_) + (b_ < 0 ? " - " : " + ") + fitNumber(std::abs(b_)) + "*ln(x)";
    case CurveKind::Power: return "y = " + fitNumber(a_) + " * x^" + fitNumber(b_);
    }
    return {};
}

// The degree matters to polynomials alone; the other kinds ignore it.
FitOutcome fitCurve(CurveKind kind, std::span<const FitPoint> points, int degree) {
    if (kind == CurveKind::Polynomial)
        return fitPolynomial(points, degree);
    return fitThroughLogarithms(kind, points);
}

bool allFinite(std::span<const double> values) {
    // Rejects infinities and NaN; an empty list passes.
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

QString fitNumber(double value) {
    constexpr int decimals = 8;
    constexpr int width = 15;
    return fixedText(value, decimals, width);
}

} // namespace nb::expr
