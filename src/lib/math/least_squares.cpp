#include "lib/math/least_squares.h"

#include <Eigen/QR>

#include <algorithm>
#include <cmath>

namespace nb::lib {

std::optional<FittedPolynomial> FittedPolynomial::fit(std::span<const double> x, std::span<const double> y,
                                                      int degree) {
    const auto rows = static_cast<Eigen::Index>(std::min(x.size(), y.size()));
    const Eigen::Index columns = degree + 1;
    if (degree < 0 || rows < columns)
        return std::nullopt;

    FittedPolynomial curve;
    const auto [low, high] = std::minmax_element(x.begin(), x.begin() + rows);
    curve.centre_ = (*low + *high) / 2;
    curve.spread_ = *high > *low ? (*high - *low) / 2 : 1;

    Eigen::MatrixXd powers(rows, columns);
    Eigen::VectorXd values(rows);
    for (Eigen::Index row = 0; row < rows; ++row) {
        const double t = (x[row] - curve.centre_) / curve.spread_;
        double power = 1;
        for (Eigen::Index column = 0; column < columns; ++column, power *= t)
            powers(row, column) = power;
        values(row) = y[row];
    }
    // Householder QR solves the least-squares problem without forming the normal equations, whose
    // condition is the square of this one.
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(powers);
    if (qr.rank() < columns)
        return std::nullopt;
    const Eigen::VectorXd solution = qr.solve(values);
    curve.shifted_.assign(solution.data(), solution.data() + columns);
    if (!std::all_of(curve.shifted_.begin(), curve.shifted_.end(), [](double c) { return std::isfinite(c); }))
        return std::nullopt;
    return curve;
}

double FittedPolynomial::at(double x) const {
    return evaluatePolynomial(shifted_, (x - centre_) / spread_);
}

std::vector<double> FittedPolynomial::coefficients() const {
    // Expands the sum of b(k) ((x - c) / s)^k by the binomial theorem, from the highest power down,
    // as Horner's rule does: multiply by (x - c) / s, then add the next coefficient.
    std::vector<double> inX(shifted_.size(), 0.0);
    for (auto k = static_cast<int>(shifted_.size()) - 1; k >= 0; --k) {
        for (auto j = static_cast<int>(inX.size()) - 1; j >= 0; --j)
            inX[j] = ((j > 0 ? inX[j - 1] : 0.0) - centre_ * inX[j]) / spread_;
        inX[0] += shifted_[k];
    }
    return inX;
}

double evaluatePolynomial(std::span<const double> coefficients, double x) {
    double value = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        value = value * x + *c;
    return value;
}

} // namespace nb::lib
