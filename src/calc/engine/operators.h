#pragma once

#include <QString>

#include <optional>

namespace nb::calc {

/// What an operator key stands for. Each value is the character shown in labels and on the tape.
enum class Operator : char {
    Exponent = 'E',
    Power = '^',
    Root = '~',
    Multiply = '*',
    Divide = '/',
    Modulus = '%',
    Quotient = ':',
    Add = '+',
    Subtract = '-',
    OpenBracket = '(',
    CloseBracket = ')',
    Equals = '=',
    Bottom = '#', ///< The marker under every pending operator.
};

/// The operator's character.
QString symbolOf(Operator op);

/// The operator that a text of one character names.
std::optional<Operator> operatorOf(const QString& symbol);

/// A lower number binds more tightly.
int precedenceOf(Operator op);

/// Whether the operator combines two levels.
bool isBinary(Operator op);

/// Whether a right operand of 0 is an error.
bool isDivision(Operator op);

/// The result of a binary operator as it comes out: infinite where it overflows, and not a number
/// for a division by zero. A power without a value (0 to a negative power) gives 0.
double operatorResult(Operator op, double left, double right);

/// The result of a binary operator; `left` where there is no finite one.
double applyOperator(Operator op, double left, double right);

} // namespace nb::calc
