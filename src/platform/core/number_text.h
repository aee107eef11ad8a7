#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace nb {

/// The most characters that a number takes before it turns to scientific form.
inline constexpr int widestNumber = 20;

/// The mantissa decimals of the scientific form that the displays show.
inline constexpr int scientificDecimals = 8;

/// The number at the start of a text: blanks, a sign, digits, one point and an exponent
/// ("2.5E+03"). Without one, 0.
double leadingNumber(QStringView text);

/// The number that a whole text stands for, with thousands separators, a "$" or an exponent if it
/// has them: the way back from every form written here. Nothing for any other text.
std::optional<double> parseNumber(QStringView text);

/// The rounded number with exactly that many decimals, without padding: "-1234.50". A text that
/// would be longer than `room` gives up decimals first and then turns to scientific form.
QString fixedText(double value, int decimals = 0, int room = widestNumber);

/// The number that `fixedText` writes, as `parseNumber` reads it back, found without the text.
/// A number that cannot be written stays as it is.
double fixedNumber(double value, int decimals = 0, int room = widestNumber);

/// `fixedText` with thousands separators: "-1,234.50".
QString groupedText(double value, int decimals = 0);

/// The number right-aligned in `width` characters. One too wide for them is written in full.
QString fieldText(double value, int width, int decimals = 0);

/// The scientific form, with an exponent of at least two digits: "1.23456000E+05".
QString scientificText(double value, int decimals = scientificDecimals);

/// The number that `scientificText` writes, read back the same way.
double scientificNumber(double value, int decimals = scientificDecimals);

/// The shortest text that shows the number to 15 digits: "0.3", "12", "1.5E+25".
QString shortestText(double value);

/// Puts separators into the whole part of a number text: "-1234.5" gives "-1,234.5".
/// A text in scientific form stays as it is.
QString groupThousands(QStringView number);

/// Groups all characters after a leading "-" in threes from the right, whatever they are.
QString groupInThrees(QStringView digits);

} // namespace nb
