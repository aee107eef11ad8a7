#pragma once

#include <optional>
#include <span>
#include <vector>

namespace nb::lib {

/// A polynomial fitted to points by least squares. It is solved, and evaluated, in a variable that
/// is shifted to the points' centre and scaled to their spread: powers of raw x such as cell
/// numbers in the thousands would otherwise swamp the digits of the smaller terms.
class FittedPolynomial {
public:
    /// Nothing when there are fewer points than coefficients, or the x cannot tell them apart.
    static std::optional<FittedPolynomial> fit(std::span<const double> x, std::span<const double> y,
                                               int degree);

    int degree() const { return static_cast<int>(shifted_.size()) - 1; }
    double at(double x) const;
    /// The coefficients of x^0, x^1 … x^degree, for showing the curve as an equation in x.
    std::vector<double> coefficients() const;

private:
    double centre_ = 0;
    double spread_ = 1;
    std::vector<double> shifted_; ///< Of t^0 … t^degree, with t = (x - centre) / spread.
};

/// The value of a polynomial whose coefficients start with the constant, by Horner's rule.
double evaluatePolynomial(std::span<const double> coefficients, double x);

} // namespace nb::lib
