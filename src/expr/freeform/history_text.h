#pragma once

#include "platform/core/value.h"

#include <QHash>
#include <QStringList>

namespace nb::expr {

/// Where new history lines go.
enum class Sequence { AtBottom = 1, AtTop = 2 };

/// The lines of a history text. CR, LF and CR LF each break once, empty lines count, and a break at
/// the very end opens no further line.
QStringList historyLines(const QString& text);

/// The lines that the text fills when laid out 65 characters wide, breaking exactly after 65.
int wrappedLineCount(const QString& text);

/// "12]  2^10 = 1,024": a line as a computation writes it, without its ending.
QString historyLine(int number, const QString& entry, const QString& result);

/// The text with a line added at the chosen end, ended by a carriage return.
QString withLine(const QString& text, const QString& line, Sequence sequence);

/// The lines from the last to the first, each ended by a carriage return.
QString reversedHistory(const QString& text);

/// The value of the line with that number: the result behind its entry, a number where it reads as
/// one (signs, exponents and commas too), else the text whole without enclosing quotes; 0 when no
/// line carries the number.
Value lineValue(const QString& text, int number);

/// Finds the lines of a history by their numbers. It reads a text through once, so that reading
/// every line of it costs one pass.
class LineFinder {
public:
    explicit LineFinder(const QString& text = {});

    /// As `lineValue`.
    Value lineValue(int number) const;

private:
    QString text_;
    /// Where the first line that carries each number begins.
    QHash<int, qsizetype> starts_;
};

} // namespace nb::expr
