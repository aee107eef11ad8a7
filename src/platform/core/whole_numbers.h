#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace nb {

/// A number is shown whole or not at all. A text of figures that has not room enough shows the
/// marker in place of a part of itself, so that no one reads 99,999,999,9… as a smaller number;
/// other texts end in "…". Whatever draws a text in a room of its own asks these.

/// Measures a text as it is drawn, in pixels.
using TextWidth = std::function<double(const QString&)>;

/// Whether a text is a number, or made of figures as one is: an amount, a date, a time, a list of
/// digits. Such a text loses no digit, neither at its end, nor at its start, nor in its exponent.
bool isFigures(QStringView text);

/// What stands in a room for a number that does not fit: "#" as often as the room holds, at least once.
QString numberMarker(double room, const TextWidth& width);

/// What a room shows of a text: the text where it fits, the marker for figures that do not, and
/// for other texts as much as fits followed by "…".
QString fittedText(const QString& text, double room, const TextWidth& width);

} // namespace nb
