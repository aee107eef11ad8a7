#pragma once

#include <QString>
#include <QStringView>

#include <functional>

class QFontMetrics;

namespace nb {

/// A number is shown whole or not at all. A text of figures that has not room enough shows the
/// marker in place of a part of itself, so that no one reads 99,999,999,9… as a smaller number;
/// other texts end in "…". Every control and cell of the kit that shortens its text asks these.

/// Whether a text is a number, or made of figures as one is: an amount, a date, a time, a list of
/// digits. Such a text loses no digit, neither at its end, nor at its start, nor in its exponent.
bool isFigures(QStringView text);

/// What stands in a room for a number that does not fit: "#" as often as the room holds, at least once.
QString numberMarker(int room, const std::function<int(const QString&)>& width);

/// What a room shows of a text, as `width` measures texts: the text where it fits, the marker for
/// figures that do not, and for other texts as much as fits followed by "…".
QString fittedText(const QString& text, int room, const std::function<int(const QString&)>& width);

/// The same in a font. `flags` are those of the drawing, such as Qt::TextShowMnemonic.
QString fittedText(const QFontMetrics& metrics, const QString& text, int room, int flags = 0);

/// The width of the widest number of a form such as "999,999,999.99" in a font whose digits may
/// differ in width: every digit counts as the widest of them.
int widestFiguresWidth(const QFontMetrics& metrics, const QString& form);

} // namespace nb
