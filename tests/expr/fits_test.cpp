/*
 * Fits curves to points and checks their equations, values and refusals. fitCurve returns either a
 * Curve or a FitRefusal, so the helpers look at which one they hold before they read it. The
 * second half covers the polynomial coefficients with their cubic text, the natural spline, and
 * the exponential found by descent. Most points come from atCells, which places values at
 * consecutive x positions.
 */
#include "expr/fits/curves.h"
#include "expr/fits/memory_fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace nb::expr {
namespace {

// The first value gets firstCell itself and each later one the next whole step, so {8, 6, 4}
// becomes (1, 8), (2, 6), (3, 4).
std::vector<FitPoint> atCells(std::initializer_list<double> values, double firstCell = 1) {
    std::vector<FitPoint> points;
    for (double y : values)
        points.push_back({firstCell++, y});
    return points;
}

// A refusal turns into the word refused, so a failed fit shows up as a text mismatch instead of an
// exception from std::get.
QString equationOf(CurveKind kind, const std::vector<FitPoint>& points, int degree = 1) {
    const FitOutcome outcome = fitCurve(kind, points, degree);
    return std::holds_alternative<Curve>(outcome) ? std::get<Curve>(outcome).equation() : "refused";
}

TEST(CurveFits, WriteTheirEquationsWithSignsAndEightDecimals) {
    const double l1 = std::log(1), l2 = std::log(2), l3 = std::log(3);
    // The points 1, 3, 2 lie on no line: their slope is (2 - 1) / 2 = 0.5 and their mean is 2 at x
    // = 2, which leaves the constant 1. The exponent for 2, 4, 8 is ln 2.
    const struct {
        CurveKind kind;
        std::vector<FitPoint> points;
        const char* equation;
    } cases[] = {
        {CurveKind::Polynomial, atCells({8, 6, 4}), "y = -2.00000000*x^1 + 10.00000000"},
        {CurveKind::Polynomial, atCells({-1, -0.5, 0}), "y = 0.50000000*x^1 - 1.50000000"},
        {CurveKind::Polynomial, atCells({1, 3, 2}), "y = 0.50000000*x^1 + 1.00000000"},
        {CurveKind::Exponential, atCells({2, 4, 8}), "y = 1.00000000 * e^(0.69314718*x)"},
        {CurveKind::Power, atCells({1, 4, 9}), "y = 1.00000000 * x^2.00000000"},
        {CurveKind::Logarithmic, atCells({3 - 2 * l1, 3 - 2 * l2, 3 - 2 * l3}),
         "y = 3.00000000 - 2.00000000*ln(x)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equationOf(c.kind, c.points), c.equation);
}

TEST(CurveFits, PlacePointsAtTheirCellNumbers) {
    // y = 2x through the cells 2, 5 and 9 has no constant; at 1, 2 and 3 it would.
    const Curve line =
        std::get<Curve>(fitCurve(CurveKind::Polynomial, std::vector<FitPoint>{{2, 4}, {5, 10}, {9, 18}}));
    // Renumbered to 1, 2 and 3, the values 4, 10 and 18 would give slope 7 and a constant near
    // -3.33.
    EXPECT_NEAR(line.at(0), 0, 1e-9);
    EXPECT_NEAR(line.at(1), 2, 1e-9);
}

TEST(CurveFits, RefuseWhatTheyCannotFit) {
    // An empty optional means that the fit succeeded.
    const auto refusal = [](CurveKind kind, const std::vector<FitPoint>& points, int degree = 1) {
        const FitOutcome outcome = fitCurve(kind, points, degree);
        return std::holds_alternative<FitRefusal>(outcome) ? std::optional(std::get<FitRefusal>(outcome))
                                                           : std::nullopt;
    };
    // A degree of n needs n + 1 points, so three points cannot carry degree 3. Degree 0 is refused
    // with the same reason.
    EXPECT_EQ(refusal(CurveKind::Polynomial, atCells({1, 2, 3}), 3), FitRefusal::TooFewPoints);
    EXPECT_EQ(refusal(CurveKind::Polynomial, atCells({1, 2, 3}), 7), FitRefusal::TooFewPoints);
    EXPECT_EQ(refusal(CurveKind::Polynomial, atCells({1, 2, 3}), 0), FitRefusal::TooFewPoints);
    for (CurveKind kind :
         {CurveKind::Polynomial, CurveKind::Exponential, CurveKind::Logarithmic, CurveKind::Power}) {
        EXPECT_EQ(refusal(kind, atCells({5})), FitRefusal::TooFewPoints);
        EXPECT_EQ(refusal(kind, {}), FitRefusal::TooFewPoints);
    }
    // A fit that takes the logarithm of a coordinate needs it above zero: y for the exponential, x
    // for the logarithmic curve. Zeros in y are therefore fine for the logarithmic one.
    EXPECT_EQ(refusal(CurveKind::Exponential, atCells({2, 0, 8})), FitRefusal::NotPositive);
    EXPECT_EQ(refusal(CurveKind::Power, atCells({2, -1, 8})), FitRefusal::NotPositive);
    EXPECT_EQ(refusal(CurveKind::Logarithmic, {{0, 1}, {1, 2}}), FitRefusal::NotPositive);
    EXPECT_EQ(refusal(CurveKind::Logarithmic, atCells({0, 0, 0})), std::nullopt);
}

TEST(CurveFits, AQuadraticPassesThroughThreePoints) {
    // Three points fix a quadratic exactly, so the curve must meet them and not just pass near.
    const std::vector<FitPoint> points = atCells({3, 7, 2});
    const Curve curve = std::get<Curve>(fitCurve(CurveKind::Polynomial, points, 2));
    for (const FitPoint& point : points)
        EXPECT_NEAR(curve.at(point.x), point.y, 1e-9);
}

TEST(CurveFits, KeepEveryCoefficientOfAFifthDegreePolynomial) {
    std::vector<FitPoint> points;
    // At x = 21 the fifth power is already 4084101, yet all six coefficients must come out as 1 to
    // eight decimals.
    for (int x = 1; x <= 21; ++x)
        points.push_back(
            {double(x), 1.0 + x + std::pow(x, 2) + std::pow(x, 3) + std::pow(x, 4) + std::pow(x, 5)});
    EXPECT_EQ(equationOf(CurveKind::Polynomial, points, 5),
              "y = 1.00000000*x^5 + 1.00000000*x^4 + 1.00000000*x^3 + 1.00000000*x^2 + 1.00000000*x^1 + "
              "1.00000000");
}

TEST(CurveFits, FitAsWellFarFromTheFirstCells) {
    // Moving all points along x does not change how well the best polynomial fits, so both starts
    // must give the same mean absolute miss. From cell 41 on, x reaches 48 and its sixth power
    // passes 1e10, where rounding could spoil the fit.
    const auto averageMiss = [](double firstCell) {
        const std::vector<FitPoint> points = atCells({3, 5, 4, 9, 12, 11, 17, 20}, firstCell);
        const Curve curve = std::get<Curve>(fitCurve(CurveKind::Polynomial, points, 6));
        double missed = 0;
        for (const FitPoint& point : points)
            missed += std::abs(point.y - curve.at(point.x));
        return fitNumber(missed / points.size());
    };
    EXPECT_EQ(averageMiss(1), "0.11655012");
    EXPECT_EQ(averageMiss(41), "0.11655012");
}

TEST(MemoryFits, WriteTheCubicLeavingOutZeroTerms) {
    // Coefficients run from the constant upwards: 2x^2 - 3x + 1 gives 0, 3 and 10 at x = 1, 2 and
    // 3.
    const std::vector<double> coefficients = polynomialCoefficients(atCells({0, 3, 10}), 2);
    EXPECT_EQ(cubicEquation(coefficients), "Y =  2.0000000 * X^2 - 3.0000000 * X^1 + 1.0000000 ");
    EXPECT_EQ(cubicEquation(std::vector<double>{0, 0, 4}), "Y =  4.0000000 * X^2");
    // The squares 1, 4, 9 leave rounding traces where the exact fit has zeros.
    EXPECT_EQ(cubicEquation(polynomialCoefficients(atCells({1, 4, 9}), 2)), "Y =  1.0000000 * X^2");
    EXPECT_EQ(cubicEquation(std::vector<double>{-1e-12, 1e-9, 2}), "Y =  2.0000000 * X^2");
    // A term of -4e-7 still shows in seven decimals and stays, unlike the 1e-9 above.
    EXPECT_EQ(cubicEquation(std::vector<double>{0.5, -4e-7, 0}), "Y =  - 0.0000004 * X^1 + 0.5000000 ");
    EXPECT_EQ(cubicEquation(std::vector<double>{3, 0, 0, -1}), "Y =  - 1.0000000 * X^3 + 3.0000000 ");
    EXPECT_EQ(cubicEquation(std::vector<double>{0, 0, 0}), "Y =  0.0000000 ");
}

TEST(MemoryFits, TheNaturalSplineMeetsItsKnotsAndIsStraightAtTheEnds) {
    const std::vector<FitPoint> knots = atCells({0, 1, 0}, 0);
    const auto pieces = naturalSpline(knots);
    ASSERT_TRUE(pieces);
    for (const FitPoint& knot : knots)
        EXPECT_NEAR(splineAt(knots, *pieces, knot.x), knot.y, 1e-12);
    // With c = 0 at both ends, 4 c1 = 3 (-1 - 1): the first piece is 1.5 t - 0.5 t^3.
    EXPECT_NEAR(splineAt(knots, *pieces, 0.5), 0.6875, 1e-12);
    // A single knot, or two knots at the same x, leave no interval of positive width, so there is
    // no spline.
    EXPECT_FALSE(naturalSpline(atCells({1})));
    EXPECT_FALSE(naturalSpline(std::vector<FitPoint>{{1, 1}, {1, 2}}));
}

TEST(MemoryFits, DescentStopsAtTheToleranceAndPutsATinyABackToOne) {
    // Points on the starting curve itself: the first step already has no error to speak of.
    std::vector<FitPoint> onCurve;
    for (int x = 1; x <= 3; ++x)
        onCurve.push_back({double(x), std::exp(0.01 * x)});
    // std::get throws if descend returned anything other than a result, which fails the test at
    // once.
    const auto close = std::get<DescentResult>(descend(onCurve, {}));
    EXPECT_NEAR(close.curve.a, 1, 1e-6);
    EXPECT_FALSE(close.aWasReset);

    // The tiny starting a is replaced by 1, and the flag reports it.
    const auto reset = std::get<DescentResult>(descend(atCells({0, 0, 0}), {.a = 1e-9, .b = 0}));
    EXPECT_TRUE(reset.aWasReset);
    EXPECT_EQ(reset.curve.a, 1);
    EXPECT_EQ(exponentialEquation({.a = 2.5, .b = -0.125}), "Y = 2.50000000 * EXP(-0.12500000 * X)");
}

} // namespace
} // namespace nb::expr
