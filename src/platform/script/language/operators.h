#pragma once

#include "platform/core/value.h"

#include <QStringView>

#include <compare>
#include <span>

namespace nb::language {

enum class Operator {
    Power,
    Multiply,
    Divide,
    Remainder,
    Add,
    Subtract,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Not,
    And,
    Or
};

/// How tightly an operator binds, loosest first.
enum class Precedence { Or, And, Not, Comparison, Sum, Product, Sign, Power };

/// One way to write an operator.
struct OperatorSpelling {
    QStringView text;
    Operator meaning;
    Precedence precedence;
    /// One line for the catalogue.
    const char* help;

    bool isArithmetic() const { return precedence >= Precedence::Sum; }
};

/// Every operator, tightest first. The parser and the catalogue both work from it.
std::span<const OperatorSpelling> operatorTable();

/// The result of an operator between two values. `and` and `or` are the evaluator's, since they
/// may leave their right side unevaluated.
Value apply(Operator operation, const Value& left, const Value& right);

/// The order of two values of one kind; an error for others.
std::partial_ordering compare(const Value& left, const Value& right);

/// Whether a flag is true. Null counts as false, and any other kind is an error.
bool isTrue(const Value& condition);

/// The number itself; an error for infinity and NaN.
double finite(double number);

/// Throws when a text of that many characters would be beyond a sane size.
void checkTextLength(qint64 length);

} // namespace nb::language
