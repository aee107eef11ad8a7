#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Texts that hold numbers, singly or with commas between them.
namespace nb::lib {

/// The texts between the commas. A trailing comma adds no item, and an empty text has none.
QStringList listItems(const QString& list);

/// The integer part of each item; an empty one reads as 0.
std::vector<double> wholeNumbersOf(const QString& list);

/// The list without blanks and without one trailing comma.
QString removeSpaces(QString list);

/// Only the digits and commas of a list, without doubled commas or one at the end.
QString keepDigitsAndCommas(const QString& list);

/// Each item between double quotes.
QString quoteItems(const QString& list);

/// Each item trimmed and without the zeros that end its decimals: "100, 2.50" gives "100,2.5".
QString trimDecimalZeros(const QString& list);

/// The text without the zeros at its end, whatever stands before them.
QString trimZeros(QString text);

/// True when the text holds nothing but digits, points and blanks.
bool isUnsignedNumber(const QString& text);

} // namespace nb::lib
