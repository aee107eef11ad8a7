/*
 * Does date-time arithmetic on calendar days and clock readings, so a day counts as 86400 seconds
 * even when the clocks change, and writes a difference in its four forms.
 */
#include "time/datetime/difference_texts.h"

#include "platform/core/date_text.h"

#include <cmath>
#include <cstdlib>

namespace nb::time {
namespace {

constexpr qint64 secondsPerDay = 86400;

QString twoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

QString withCommas(const QString& digits) {
    // The sign is set aside first; otherwise "-123" would become "-,123".
    const bool negative = digits.startsWith('-');
    QString grouped = negative ? digits.mid(1) : digits;
    for (qsizetype at = grouped.size() - 3; at > 0; at -= 3)
        grouped.insert(at, ',');
    return negative ? '-' + grouped : grouped;
}

qint64 secondsBetween(const QDateTime& from, const QDateTime& to) {
    return from.date().daysTo(to.date()) * secondsPerDay + from.time().secsTo(to.time());
}

QDateTime shifted(const QDateTime& from, qint64 seconds) {
    const qint64 total = from.time().msecsSinceStartOfDay() / 1000 + seconds;
    // Rounds the days down, where plain division would round towards zero. A total of -1 gives day
    // -1 and leaves 86399 seconds, which is 23:59:59.
    const qint64 days = total >= 0 ? total / secondsPerDay : -((-total + secondsPerDay - 1) / secondsPerDay);
    return wallClockReading(from.date().addDays(days),
                            QTime(0, 0).addSecs(static_cast<int>(total - days * secondsPerDay)));
}

DifferenceTexts differenceTexts(qint64 seconds) {
    const qint64 magnitude = std::llabs(seconds);
    const QString sign = seconds < 0 ? "-" : "";
    DifferenceTexts texts;
    texts.isNegative = seconds < 0;
    // Half minutes round up, so 90 seconds count as 2 minutes.
    texts.wholeMinutes = static_cast<qint64>(std::round(magnitude / 60.0));
    texts.seconds = withCommas(QString::number(seconds));
    texts.minutes = sign + withCommas(QString::number(texts.wholeMinutes));
    qint64 hours = magnitude / 3600;
    qint64 minutes = static_cast<qint64>(std::round(magnitude % 3600 / 60.0));
    // 3599 seconds round to 60 minutes, which must show as 1:00 and not 0:60.
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
    texts.hoursMinutes = sign + withCommas(QString::number(hours)) + ':' + twoDigits(minutes);
    texts.daysHoursMinutes =
        sign + QString::number(hours / 24) + ':' + twoDigits(hours % 24) + ':' + twoDigits(minutes);
    return texts;
}

} // namespace nb::time
