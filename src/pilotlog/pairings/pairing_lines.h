#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nb::pilotlog {

/// Columns `from` to `to` of a line, counted from 1; past its end a line holds blanks.
QString columns(const QString& line, int from, int to);
/// Where the first occurrence stands, counted from 1; 0 when it is missing.
int columnOf(const QString& line, QChar character);

/// The lines of a text, split at every line break of any kind; empty lines count.
QStringList pairingLines(const QString& text);

/// The kinds of line that the reading tells apart.
bool isHeader(const QString& line);
/// A flight segment: the first "." in column 24 and four digits of arrival time after it.
bool isSegment(const QString& line);
/// The duty day's last segment, which gives the day's time on duty.
bool isDayEnd(const QString& line);
bool isTripTotal(const QString& line);
bool isLayover(const QString& line);
bool isCrew(const QString& line);

/// The start month and day that follow the word "EFFECTIVE" and one character: "Mar" and 5.
struct HeaderDate {
    QString month;
    int day = 0;
};
std::optional<HeaderDate> headerDate(const QString& line);

} // namespace nb::pilotlog
