/*
 * Registers the language's date functions. DATE() and DATETIME() build checked values or read the
 * clock, and the others take a value apart or convert it to and from text. The clock is captured
 * by reference, so it has to outlive the routines.
 */
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/clock.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/routines.h"

namespace nb::language {
namespace {

using Number = std::optional<int>;

constexpr int lastYear = 9999;

// A missing month or day counts as 0, which is never valid, so DATE(2024, 5) is an error and not
// May 1. The same check makes it certain that all three parts are present where they are
// dereferenced.
QDate dateFrom(Number year, Number month, Number day) {
    if (!year || *year < 1 || *year > lastYear || !QDate::isValid(*year, month.value_or(0), day.value_or(0)))
        throw Error("There is no date with that year, month and day.");
    return {*year, *month, *day};
}

// Missing parts count as 0 here, so an hour of 9 alone gives 9:00:00. An hour of 24 is an error.
QTime timeFrom(Number hour, Number minute, Number second) {
    const QTime time(hour.value_or(0), minute.value_or(0), second.value_or(0));
    if (!time.isValid())
        throw Error("There is no time with that hour, minute and second.");
    return time;
}

// Moves back by the milliseconds: 10:15:30.250 goes back 250 and becomes 10:15:30.000.
QDateTime toWholeSecond(const QDateTime& moment) {
    return moment.addMSecs(-moment.time().msec());
}

// Reduces a date-time to its day, which lets YEAR(), MONTH(), DAY(), DOW() and DTOC() take either
// kind.
QDate dayOf(const Value& moment) {
    return moment.isDateTime() ? moment.dateTime().date() : moment.date();
}

template <int (QDate::*Part)() const>
int datePart(const Value& moment) {
    return (dayOf(moment).*Part)();
}

// An invalid moment gives 0, whereas the parts of an invalid QTime are -1.
template <int (QTime::*Part)() const>
int timePart(const QDateTime& moment) {
    return moment.isValid() ? (moment.time().*Part)() : 0;
}

int weekdayOf(const Value& moment) {
    return weekdayNumber(dayOf(moment));
}

QString textOf(const Value& moment) {
    return dateText(dayOf(moment));
}

} // namespace

void addDateBuiltIns(Routines& routines, const Clock& clock) {
    const auto date = [&clock](Number year, Number month, Number day) {
        // One argument is enough to ask for a particular date, and dateFrom() then requires the
        // other two.
        return year || month || day ? dateFrom(year, month, day) : clock.today();
    };
    const auto dateTime = [&clock](Number year, Number month, Number day, Number hour, Number minute,
                                   Number second) {
        // The date parts alone decide whether the clock is read.
        if (!year && !month && !day)
            return toWholeSecond(clock.now());
        return wallClockReading(dateFrom(year, month, day), timeFrom(hour, minute, second));
    };

    const auto dates = routines.category("Dates");
    dates.add("DATE(year, month, day)", date, "That date; without arguments, today.");
    dates.add("DATETIME(year, month, day, hour, minute, second)", dateTime,
              "That moment; without arguments, now.");
    dates.add("YEAR(date)", datePart<&QDate::year>, "The year of a date.");
    dates.add("MONTH(date)", datePart<&QDate::month>, "The month of a date, from 1 to 12.");
    dates.add("DAY(date)", datePart<&QDate::day>, "The day of the month.");
    dates.add("DOW(date)", weekdayOf, "The day of the week, from 1 for Sunday to 7 for Saturday.");
    dates.add("HOUR(moment)", timePart<&QTime::hour>, "The hour of a date-time, from 0 to 23.");
    dates.add("MINUTE(moment)", timePart<&QTime::minute>, "The minute of a date-time.");
    dates.add("SEC(moment)", timePart<&QTime::second>, "The second of a date-time.");
    dates.add("DTOC(date)", textOf, "A date as the text MM/DD/YYYY.");
    dates.add("CTOD(text)", parseDate, "The date that a text MM/DD/YYYY names; else the empty date.");
}

} // namespace nb::language
