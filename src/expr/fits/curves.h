#pragma once

#include "lib/math/least_squares.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

/// The least-squares curves of the curve-fit menu, without widgets or tables.
namespace nb::expr {

struct FitPoint {
    double x;
    double y;
};

enum class CurveKind { Polynomial, Exponential, Logarithmic, Power };

/// Why a curve could not be fitted.
enum class FitRefusal {
    TooFewPoints, ///< Also a polynomial of a degree outside 1 to 6, or points that cannot tell it.
    NotPositive,  ///< A value whose logarithm the curve needs is 0 or below.
    TooLarge,     ///< A coefficient or a fitted value is beyond what a number can hold.
};

/// A fitted curve: a polynomial, y = a e^(b x), y = a + b ln x or y = a x^b.
class Curve {
public:
    static Curve ofPolynomial(lib::FittedPolynomial polynomial);
    static Curve of(CurveKind kind, double a, double b);

    CurveKind kind() const { return kind_; }
    double at(double x) const;
    /// "y = 0.50000000*x^1 + 1.00000000", "y = 1.00000000 * e^(0.69314718*x)" and so on.
    QString equation() const;

private:
    CurveKind kind_ = CurveKind::Polynomial;
    std::optional<lib::FittedPolynomial> polynomial_;
    double a_ = 0;
    double b_ = 0;
};

using FitOutcome = std::variant<Curve, FitRefusal>;

/// The highest degree that the menu offers.
inline constexpr int highestDegree = 6;

/// Fits a curve of that kind; `degree` counts for polynomials only.
FitOutcome fitCurve(CurveKind kind, std::span<const FitPoint> points, int degree = 1);

/// Whether every value is an ordinary number, which a table can hold.
bool allFinite(std::span<const double> values);

/// A number as the fits write it: rounded to 8 decimals, as "-0.25000000".
QString fitNumber(double value);

} // namespace nb::expr
