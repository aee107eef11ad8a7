#pragma once

#include <QString>
#include <QStringView>

// A binary text holds "0" and "1". A binary-digit number is one whose decimal digits are binary
// digits: 101 stands for five. A typed value may end in "D" for decimal or "H" for hexadecimal.
namespace nb::lib {

/// The binary digits of the magnitude of the whole part; empty for 0. Throws from 2^53 on.
QString toBinaryText(double value);

/// `toBinaryText` as a binary-digit number.
double toBinaryDigits(double value);

/// The value of a binary text up to its point or exponent; 0 when it holds any other character.
double fromBinaryText(QStringView text);

/// The value of a binary-digit number, rounded first; 0 when it has other digits.
double fromBinaryDigits(double digits);

/// The value of a binary text as displayed, with blanks around it, commas and a fraction.
double fromDisplayedBinary(QStringView text);

/// True when every character is "0" or "1".
bool isBinaryText(QStringView text);

/// True when the whole part is a binary-digit number.
bool hasBinaryDigits(double value);

/// "0" for each "1" and "1" for every other character.
QString invertBits(QString text);

/// The text from its first "1" on, at most 24 characters.
QString significantBits(QStringView text);

/// The way a rotation goes.
enum class Rotation { Left, Right };

/// The text, without a closing "D" or "H", rotated by some positions.
QString rotateText(QStringView text, double positions, Rotation direction);

/// Rotates a binary-digit number, or the bits of any other, and gives a binary-digit number.
double rotateBits(double value, double positions, Rotation direction);

/// The upper-case hexadecimal digits of the magnitude of the whole part; empty for 0.
QString toHexText(double value);

/// The value of the hexadecimal digits in a text, in either case; other characters are skipped.
double fromHexText(QStringView text);

/// True when every character is a digit or one of "A" to "F".
bool isHexText(QStringView text);

/// True when a typed value can be hexadecimal: it may have a "-" and an "H", but no closing "D".
bool isTypedHex(QStringView text);

/// True when a typed value is digits, with or without a closing "D".
bool isTypedDecimal(QStringView text);

} // namespace nb::lib
