#include "calc/engine/operators.h"

#include "calc/engine/whole_results.h"
#include "lib/math/powers.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nb::calc {

namespace {

double sum(double left, double right) {
    return settleWhole(left + right, std::max(std::abs(left), std::abs(right)));
}

/// 0.3 holds 0.1 three times, although the nearest doubles say otherwise.
double quotientOf(double left, double right) {
    return right == 0 ? 0 : integerPart(settleWhole(left / right));
}

double remainderOf(double left, double right) {
    const bool hasFraction = !isWhole(left) || !isWhole(right);
    if (hasFraction && left / right != 0 && isWhole(settleWhole(left / right)))
        return 0;
    return settleWhole(modulo(left, right), std::abs(left));
}

/// A power past the largest double overflows like any other operator; one that has no value at all,
/// such as 0 to a negative power, gives 0.
double powerOrZero(double left, double right) {
    const double result = lib::power(left, right);
    if (std::isinf(result) && left != 0)
        return result;
    return std::isfinite(result) ? result : 0;
}

double scaledByPowerOfTen(double value, double exponent) {
    // Dividing by an exact power of ten is more accurate than multiplying by its inexact reciprocal.
    return exponent < 0 ? value / std::pow(10.0, -exponent) : value * std::pow(10.0, exponent);
}

/// Beyond the powers of ten that a double holds, the power goes on in two halves, so that
/// 1E-300 E 400 does not pass through infinity.
double timesPowerOfTen(double left, double right) {
    constexpr double largestExponent = std::numeric_limits<double>::max_exponent10;
    if (left == 0)
        return 0;
    if (std::abs(right) <= largestExponent)
        return scaledByPowerOfTen(left, right);
    const double half = std::trunc(right / 2);
    return scaledByPowerOfTen(scaledByPowerOfTen(left, half), right - half);
}

struct Definition {
    Operator op;
    int precedence;
    double (*apply)(double left, double right) = nullptr;
};

constexpr std::array definitions{
    Definition{Operator::Exponent, 2, timesPowerOfTen},
    Definition{Operator::Power, 3, powerOrZero},
    Definition{Operator::Root, 3, lib::nthRoot},
    Definition{Operator::Multiply, 4, [](double left, double right) { return left * right; }},
    Definition{Operator::Divide, 4, [](double left, double right) { return left / right; }},
    Definition{Operator::Modulus, 4, remainderOf},
    Definition{Operator::Quotient, 4, quotientOf},
    Definition{Operator::Add, 5, sum},
    Definition{Operator::Subtract, 5, [](double left, double right) { return sum(left, -right); }},
    Definition{Operator::OpenBracket, 7},
    Definition{Operator::CloseBracket, 7},
    Definition{Operator::Equals, 8},
    Definition{Operator::Bottom, 9},
};

const Definition& definitionOf(Operator op) {
    return *std::ranges::find(definitions, op, &Definition::op);
}

} // namespace

QString symbolOf(Operator op) {
    return QChar(static_cast<char>(op));
}

std::optional<Operator> operatorOf(const QString& symbol) {
    for (const Definition& definition : definitions) {
        if (symbolOf(definition.op) == symbol)
            return definition.op;
    }
    return std::nullopt;
}

int precedenceOf(Operator op) {
    return definitionOf(op).precedence;
}

bool isBinary(Operator op) {
    return definitionOf(op).apply != nullptr;
}

bool isDivision(Operator op) {
    return op == Operator::Divide || op == Operator::Modulus;
}

double operatorResult(Operator op, double left, double right) {
    if (!isBinary(op))
        return left;
    if (isDivision(op) && right == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double result = definitionOf(op).apply(left, right);
    return std::isfinite(result) ? settleWhole(result) : result;
}

double applyOperator(Operator op, double left, double right) {
    const double result = operatorResult(op, left, right);
    return std::isfinite(result) ? result : left;
}

} // namespace nb::calc
