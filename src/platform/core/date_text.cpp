/*
 * Turns dates and times into fixed text forms and reads typed ones back. Writers give an empty
 * text for an invalid date or time, and readers give an invalid value for text that they cannot
 * read, so failures pass through without exceptions. Reading a date-time splits the text and
 * leaves the halves to the date and time readers.
 */
#include "platform/core/date_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace nb {
namespace {

constexpr int daysPerWeek = 7;
constexpr int hoursPerHalfDay = 12;
constexpr int firstShortYear = 1950;
constexpr int yearsPerCentury = 100;

// Pads with zeros up to the width and never cuts: 7 in width 2 becomes 07, while 12345 in width 4
// stays whole.
void appendDigits(QString& text, int number, int width) {
    const QString digits = QString::number(number);
    text.resize(text.size() + std::max<qsizetype>(width - digits.size(), 0), u'0');
    text += digits;
}

/// Three zero-padded numbers between separators; far quicker than Qt's format strings.
QString threeFields(int first, int second, int third, int thirdWidth, QChar separator) {
    QString text;
    text.reserve(qsizetype{sizeof "00/00/0000"});
    appendDigits(text, first, 2);
    text += separator;
    appendDigits(text, second, 2);
    text += separator;
    appendDigits(text, third, thirdWidth);
    return text;
}

// One or two digits fall in the hundred years from 1950: 50 gives 1950, 99 gives 1999 and 49 gives
// 2049. Longer years are taken as they stand; the number of digits decides, so 0049 is the year
// 49.
int fullYear(QStringView digits) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    const int yearsOn = year + yearsPerCentury - firstShortYear % yearsPerCentury;
    return firstShortYear + yearsOn % yearsPerCentury;
}

} // namespace

QString dateText(QDate date) {
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    return threeFields(month, day, year, 4, u'/');
}

QString shortDateText(QDate date) {
    if (!date.isValid())
        return {};
    // Adding a century before the second remainder keeps the result from 0 to 99 for negative
    // years too: -1 gives 99.
    const int year = (date.year() % yearsPerCentury + yearsPerCentury) % yearsPerCentury;
    return threeFields(date.month(), date.day(), year, 2, u'/');
}

QString timeText(QTime time) {
    return time.isValid() ? threeFields(time.hour(), time.minute(), time.second(), 2, u':') : QString();
}

QString twelveHourText(QTime time) {
    if (!time.isValid())
        return {};
    // Shifts the hours so that they run from 1 to 12: 0 gives 12, 12 gives 12 and 13 gives 1.
    const int hour = (time.hour() + hoursPerHalfDay - 1) % hoursPerHalfDay + 1;
    return threeFields(hour, time.minute(), time.second(), 2, u':') +
           QLatin1String(time.hour() < hoursPerHalfDay ? " AM" : " PM");
}

QString dateTimeText(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    return dateText(moment.date()) + u' ' + twelveHourText(moment.time());
}

QString minuteDateTimeText(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    return dateText(moment.date()) + u' ' + moment.time().toString(u"HH:mm");
}

QString timeStampText(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    return dateText(moment.date()) + "::" + timeText(moment.time());
}

QDate parseDate(QStringView text) {
    static const QRegularExpression form(R"(^(\d{1,4}) *[-/.] *(\d{1,2}) *[-/.] *(\d{1,4})$)");
    const QRegularExpressionMatch match = form.match(text.trimmed().toString());
    if (!match.hasMatch())
        return {};
    const QStringView first = match.capturedView(1);
    const int second = match.capturedView(2).toInt();
    const QStringView third = match.capturedView(3);
    // Four digits in front mean year, month, day; otherwise the order is month, day, year.
    // Impossible dates such as 2/30/2024 pass the pattern and come out invalid from QDate.
    if (first.size() == 4)
        return {first.toInt(), second, third.toInt()};
    return {fullYear(third), first.toInt(), second};
}

QTime parseTime(QStringView text) {
    static const QRegularExpression form(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))? *(?:([AP])M?)?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed().toString().toUpper());
    if (!match.hasMatch())
        return {};
    int hour = match.capturedView(1).toInt();
    if (const QStringView half = match.capturedView(4); !half.isEmpty()) {
        // With AM or PM an hour above 12 is refused. Below, 12 counts as 0 before the half day is
        // added, so 12:30 AM is 0:30 and 12:30 PM stays 12:30.
        if (hour > hoursPerHalfDay)
            return {};
        hour = hour % hoursPerHalfDay + (half.front() == u'P' ? hoursPerHalfDay : 0);
    }
    // Missing seconds are captured as an empty text, which reads as 0.
    return {hour, match.capturedView(2).toInt(), match.capturedView(3).toInt()};
}

QDateTime wallClockReading(QDate date, QTime time) {
    // Without this check Qt would take an invalid time on a valid date as midnight, and an
    // unreadable clock would pass as a real one.
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime local(date, time);
    // Date-times are compared and subtracted by their date and time of day, so a reading held in
    // universal time where the local clock skips it behaves like every other.
    return local.isValid() ? local : QDateTime(date, time, Qt::UTC);
}

QDateTime parseDateTime(QStringView text) {
    // The clock part must begin with digits and a colon, so the spaces in "3 / 5 / 2024" stay with
    // the date. A space, a T or the double colon of the time stamp form may part the two.
    static const QRegularExpression form(R"(^(.*?)(?:(?: +|T|::)(\d{1,2}:.*))?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed().toString());
    const QDate date = parseDate(match.capturedView(1));
    const QStringView clock = match.capturedView(2);
    // A date alone means midnight, but a clock that is there and cannot be read makes the whole
    // result invalid.
    const QTime time = clock.isEmpty() ? QTime(0, 0) : parseTime(clock);
    return wallClockReading(date, time);
}

QString monthName(int month) {
    // The C locale gives English names whatever the user's language.
    return QLocale::c().monthName(month);
}

// Counts from Sunday as 1 to Saturday as 7, where Qt counts from Monday as 1: Sunday is 7 % 7 + 1
// = 1. An invalid date gives 0, for which the name below is empty.
int weekdayNumber(QDate date) {
    return date.isValid() ? date.dayOfWeek() % daysPerWeek + 1 : 0;
}

QString weekdayName(int weekday) {
    if (weekday < 1 || weekday > daysPerWeek)
        return {};
    // Goes back to Qt's count: 1 is Sunday, and 2 becomes 1, Monday.
    return QLocale::c().dayName(weekday == 1 ? Qt::Sunday : weekday - 1);
}

QString weekdayName(QDate date) {
    return weekdayName(weekdayNumber(date));
}

} // namespace nb
