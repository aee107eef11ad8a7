#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

namespace nb {

/// "03/05/2024". The empty date, which is an invalid one, gives an empty text here and below.
QString dateText(QDate date);

/// "03/05/24", with the year's last two digits.
QString shortDateText(QDate date);

/// "14:07:09".
QString timeText(QTime time);

/// "02:07:09 PM".
QString twelveHourText(QTime time);

/// "03/05/2024 02:07:09 PM".
QString dateTimeText(const QDateTime& moment);

/// "03/05/2024 14:07", on the 24-hour clock without seconds.
QString minuteDateTimeText(const QDateTime& moment);

/// "03/05/2024::14:07:09", the form of the paper tape.
QString timeStampText(const QDateTime& moment);

/// Reads month, day and year with "/", "-" or "." between them, or year-month-day with a year of
/// four digits. A year of one or two digits lies from 1950 to 2049. Invalid for any other text.
QDate parseDate(QStringView text);

/// Reads hours and minutes, with or without seconds and "AM" or "PM". Invalid for any other text.
QTime parseTime(QStringView text);

/// A date and a time of day as a wall clock reads them. Every reading exists, also the half hour
/// that a change to summer time skips, so it is kept apart from the local time zone then.
QDateTime wallClockReading(QDate date, QTime time);

/// Reads a date and, after a blank, "T" or "::", a time; without one, midnight.
QDateTime parseDateTime(QStringView text);

/// "January" for 1; an empty text outside 1 to 12.
QString monthName(int month);

/// The day of the week, from 1 for Sunday to 7 for Saturday; 0 for the empty date.
int weekdayNumber(QDate date);

/// "Sunday" for 1; an empty text outside 1 to 7.
QString weekdayName(int weekday);

/// The name of the date's day of the week.
QString weekdayName(QDate date);

} // namespace nb
