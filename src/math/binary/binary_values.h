#pragma once

#include <QString>

#include <optional>

namespace nb::math {

/// How a typed operand is read: all 0 and 1 is binary, digits with or without a closing "D" are
/// decimal, and anything else is hexadecimal.
enum class OperandKind { Binary, Decimal, Hexadecimal };

OperandKind kindOf(const QString& text);
double valueOf(const QString& text);

/// The most binary digits that the window shows and takes.
inline constexpr int widestBinary = 40;

/// A result in the three forms. BIN and HEX are empty for 0.
struct BinaryResult {
    QString binary;
    double decimal = 0;
    QString hex;
};

/// The result of a value, its binary digits shown while they fit.
BinaryResult resultOf(double value);

/// A text that reads back as the value of the kind it was written in: a decimal that looks binary
/// gets a "D", a hexadecimal that looks decimal or binary an "H". A negative number gets none.
QString typedAs(const QString& text, OperandKind kind);

/// The two-operand bit operations, by the names of their keys.
enum class BitOperation { And, Or, Xor, LeftShift, RightShift, Clear, Set, Test };

/// The operation on two 32-bit operands; nothing when an operand or a bit position does not fit.
std::optional<double> applyBits(BitOperation operation, double first, double second);

/// The complement: the typed binary digits flipped, or minus the value minus one.
std::optional<BinaryResult> complementOf(const QString& text);

/// The digits rotated in their own base, by the count that the second operand begins with.
BinaryResult rotated(const QString& text, const QString& count, bool left);

} // namespace nb::math
