/*
 * Lets scripts fit and evaluate curves on arrays they pass in. Rows become points or knots, the
 * plain arithmetic functions do the work, and the answers are written into an array that the
 * script also passed. Array positions count from 1 and vector positions from 0, so every copy
 * shifts by one. CubicSpline writes its pieces as rows of a, b, c, d and EvaluateSpline reads them
 * back, so both must keep that column order.
 */
#include "expr/fits/script_arrays.h"

#include "expr/fits/spline_and_descent.h"
#include "platform/core/array.h"
#include "platform/core/error.h"

#include <vector>

namespace nb::expr {
namespace {

/// The rows of a data array whose x and y are both numbers.
std::vector<FitPoint> rowsOf(Array& data) {
    std::vector<FitPoint> points;
    // Column 2 is read for every row below, so a narrower array counts as having no points.
    if (data.columns() < 2)
        return points;
    for (int row = 1; row <= data.rows(); ++row) {
        const Value& x = data.at(row, 1);
        const Value& y = data.at(row, 2);
        if (x.isNumber() && y.isNumber())
            points.push_back({x.number(), y.number()});
    }
    return points;
}

/// Every row of a data array, a value that is not a number reading as 0, for the spline's knots.
std::vector<FitPoint> knotsOf(Array& data) {
    // No row is dropped, so knot i always stands for row i + 1. Two neighbouring rows without a
    // number for x both read as 0, and naturalSpline then refuses them as coinciding knots.
    std::vector<FitPoint> knots;
    const auto numberAt = [&](int row, int column) {
        const Value& value = data.at(row, column);
        return value.isNumber() ? value.number() : 0.0;
    };
    for (int row = 1; data.columns() >= 2 && row <= data.rows(); ++row)
        knots.push_back({numberAt(row, 1), numberAt(row, 2)});
    return knots;
}

// Reads back what CubicSpline wrote, one piece to a row. An array of fewer than four columns gives
// no pieces, and a cell that is not a number counts as 0.
std::vector<SplinePiece> piecesOf(Array& coefficients) {
    std::vector<SplinePiece> pieces;
    const auto numberAt = [&](int row, int column) {
        const Value& value = coefficients.at(row, column);
        return value.isNumber() ? value.number() : 0.0;
    };
    for (int row = 1; coefficients.columns() >= 4 && row <= coefficients.rows(); ++row)
        pieces.push_back({numberAt(row, 1), numberAt(row, 2), numberAt(row, 3), numberAt(row, 4)});
    return pieces;
}

bool polyFit(const Value& data, int degree, const Value& coefficients) {
    if (!data.isArray() || !coefficients.isArray())
        throw Error("PolyFit needs a data array and a coefficient array.");
    // The degree sets the size of both the result and the target array, so it is checked before
    // either is made.
    if (degree < 0 || degree > 20)
        throw Error("PolyFit takes a degree from 0 to 20.");
    const std::vector<double> found = polynomialCoefficients(rowsOf(*data.array()), degree);
    Array& target = *coefficients.array();
    // The data has been read by now, so resizing cannot disturb it even if both arguments are one
    // array. Power i goes to position i + 1, and points that cannot tell the coefficients fill it
    // with zeros.
    target.resize(degree + 1);
    for (int i = 0; i <= degree; ++i)
        target.at(i + 1) = found[i];
    return true;
}

} // namespace

double evaluatePolyRoutine(double x, const Value& coefficients, int degree) {
    if (!coefficients.isArray())
        throw Error("EvaluatePoly needs an array of coefficients.");
    Array& array = *coefficients.array();
    double value = 0;
    // Working down from the highest power needs one multiplication for each. Coefficients 1, 2, 3
    // at x = 2 go 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17. A degree below 0 gives 0.
    for (int power = degree; power >= 0; --power) {
        const Value& c = array.at(power + 1);
        value = value * x + (c.isNumber() ? c.number() : 0.0);
    }
    return value;
}

void addScriptArrayRoutines(const Routines::Category& routines, const std::shared_ptr<MemoryFits>& fits) {
    routines.add(
        "PolyFit(data, degree, coefficients)", polyFit,
        "Fills the coefficients, constant first, of the least-squares polynomial through (x, y) rows.");
    routines.add(
        "NonlinearFit(data, parameters)",
        [fits](const Value& data, const Value& parameters) {
            if (!data.isArray() || !parameters.isArray() || parameters.array()->size() < 2) {
                fits->tellError("paData is not a valid array in NonlinearFit.");
                return false;
            }
            Array& ab = *parameters.array();
            // An entry that is not a number falls back to the same start that Exponential has by
            // default.
            const Exponential start{ab.at(1).isNumber() ? ab.at(1).number() : 1,
                                    ab.at(2).isNumber() ? ab.at(2).number() : 0.01};
            const std::optional<Exponential> curve = fits->descendTelling(rowsOf(*data.array()), start);
            if (!curve)
                return false;
            // The array now holds the curve reached, so calling again with it continues the
            // descent from there. When the descent fails, the parameters are left as they were.
            ab.at(1) = curve->a;
            ab.at(2) = curve->b;
            return true;
        },
        "Moves (a, b) of y = a e^(b x) towards the (x, y) rows by gradient descent.");
    routines.add(
        "CubicSpline(data, coefficients)",
        [fits](const Value& data, const Value& coefficients) {
            if (!data.isArray() || !coefficients.isArray()) {
                fits->tellError("paData is not a valid array in CubicSpline.");
                return false;
            }
            const auto pieces = naturalSpline(knotsOf(*data.array()));
            if (!pieces)
                return false;
            Array& target = *coefficients.array();
            // There is one row fewer than there are knots: four knots make three rows. The resize
            // comes after the check, so a refused spline leaves the array untouched.
            target.resize(static_cast<int>(pieces->size()), 4);
            for (int row = 1; row <= static_cast<int>(pieces->size()); ++row) {
                const SplinePiece& piece = (*pieces)[row - 1];
                target.at(row, 1) = piece.a;
                target.at(row, 2) = piece.b;
                target.at(row, 3) = piece.c;
                target.at(row, 4) = piece.d;
            }
            return true;
        },
        "Fills one row of four coefficients for each interval of the natural spline through the rows.");
    routines.add(
        "EvaluateSpline(data, coefficients, x)",
        [fits](const Value& data, const Value& coefficients, double x) {
            if (!data.isArray()) {
                fits->tellError("paData is not a valid array in EvaluateSpline.");
                return 0.0;
            }
            if (!coefficients.isArray()) {
                fits->tellError("paSplineCoeffs is not a valid array in EvaluateSpline.");
                return 0.0;
            }
            // The data must be the rows that CubicSpline was given, because each piece measures
            // its distance from the x of its own first knot.
            const std::vector<FitPoint> knots = knotsOf(*data.array());
            const std::vector<SplinePiece> pieces = piecesOf(*coefficients.array());
            // splineAt reads the first knot and the first piece without asking, so empty input is
            // answered with 0 here.
            return pieces.empty() || knots.empty() ? 0.0 : splineAt(knots, pieces, x);
        },
        "The value at x of a spline that CubicSpline made.");
}

} // namespace nb::expr
