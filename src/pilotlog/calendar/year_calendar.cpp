/*
 * Builds the year calendar, finds its days and keeps occasion lines in their texts. `makeYear`
 * writes one record a day without gaps, and `calendarDay` depends on that to reach a date by
 * counting instead of searching. `addOccasions` works through an index by month and day and
 * recognises its own lines by building them again with `occasionLine`, so the form of that line is
 * shared by adding, removing and the hiding of ages.
 */
#include "pilotlog/calendar/year_calendar.h"

#include "dates/occasions/occasion_table.h"
#include "pilotlog/tables/companion_tables.h"
#include "platform/tables/store.h"

#include <QLocale>

#include <map>

namespace nb::pilotlog {
namespace {

using dates::occasionTable;

/// The calendar's days by month and day, for finding every year's day of an occasion at once.
using DaysByMonthDay = std::multimap<std::pair<int, int>, int>;

// A calendar of several years has the same month and day more than once, hence the multimap. Its
// values are record numbers, valid as long as no calendar record is added or removed.
DaysByMonthDay daysByMonthDay(Table& calendar) {
    DaysByMonthDay days;
    for (Record day : calendar) {
        const QDate date = day[dayTable.date];
        if (date.isValid())
            days.emplace(std::pair{date.month(), date.day()}, day.number());
    }
    return days;
}

// The line ends in a carriage return and must begin the text or follow another one, so "Day 5" is
// not found inside "Labor Day 5".
bool holdsLine(const QString& text, const QString& line) {
    return text.startsWith(line) || text.contains("\r" + line);
}

/// Takes out every whole occurrence of the line.
QString withoutLine(const QString& text, const QString& line) {
    // Splitting removes the carriage returns, so the line is compared without its own.
    const QString body = line.chopped(1);
    QStringList parts = text.split('\r');
    // The last part follows the last carriage return: it is the day's own text, never an occasion.
    for (qsizetype k = parts.size() - 2; k >= 0; --k) {
        // Going from the end, a removal does not shift the parts still to be looked at.
        if (parts[k] == body)
            parts.removeAt(k);
    }
    return parts.join('\r');
}

// Calls `each` for the occasion's day in every calendar year, with a line built for that day
// because the age differs by year. An occasion of 29 February reaches leap years alone; one
// without a valid date reaches no day.
template <typename Each>
void forEachDayOf(Record occasion, Table& calendar, const DaysByMonthDay& days, Each each) {
    const QDate occurred = occasion[occasionTable.date];
    if (!occurred.isValid())
        return;
    const auto [from, to] = days.equal_range({occurred.month(), occurred.day()});
    for (auto day = from; day != to; ++day) {
        Record record = calendar[day->second];
        each(record, occasionLine(occasion[occasionTable.name], occurred, occasion[occasionTable.showsAge],
                                  record[dayTable.date]));
    }
}

} // namespace

// One year from 2026 gives 395 days, 17 December 2025 to 15 January 2027.
int calendarDays(int years) {
    return years * 365 + 30;
}

QDate calendarStart(int year) {
    return QDate(year, 1, 1).addDays(-15);
}

Table& makeYear(Store& store, int year) {
    Table& calendar = store.create(dayTable.tableName(), store[dayTemplate].fields());
    const QDate start = calendarStart(year);
    // The length comes from the number of listed years, so the list must be filled before this
    // runs; an empty one would leave 30 days.
    const int count = calendarDays(store[calendarYearTable].count());
    for (int k = 0; k < count; ++k) {
        const QDate date = start.addDays(k);
        calendar.append({{dayTable.date, date},
                         {dayTable.month, date.month()},
                         {dayTable.weekday, QLocale::c().dayName(date.dayOfWeek())}});
    }
    calendar.open();
    return calendar;
}

int firstCalendarYear(Store& store, int currentYear) {
    Table& years = store[calendarYearTable];
    if (years.isEmpty())
        years.append({{calendarYearTable.year, QString::number(currentYear)}});
    // An entry that is not a number reads as 0, and the current year is then used without changing
    // the entry.
    const int year = years.first()[calendarYearTable.year].trimmed().toInt();
    return year > 0 ? year : currentYear;
}

Table& makeYearFromList(Store& store, int currentYear) {
    // The first year is found before `makeYear` counts the list, so an empty list has gained its
    // one year by then.
    return makeYear(store, firstCalendarYear(store, currentYear));
}

std::optional<Record> calendarDay(Store& store, const QDate& date) {
    Table* calendar = store.find(dayTable.tableName());
    if (!calendar || calendar->isEmpty())
        return {};
    // The calendar holds one record a day in date order, so the day's number is its distance.
    const qint64 number = QDate(calendar->first()[dayTable.date]).daysTo(date) + 1;
    if (number < 1 || number > calendar->count())
        return {};
    Record day = calendar->at(static_cast<int>(number));
    // An invalid date has distance 0 and would land on the first record; comparing the dates turns
    // it away.
    return day[dayTable.date] == date ? std::optional(day) : std::nullopt;
}

QString occasionLine(const QString& occasion, const QDate& occurred, bool showsAge, const QDate& day) {
    QString line = occasion;
    while (line.endsWith(' '))
        line.chop(1);
    // The difference of years is the full age, since the line stands on the anniversary itself:
    // 1990 gives 36 in 2026.
    if (showsAge)
        line += " " + QString::number(day.year() - occurred.year());
    return line + '\r';
}

void addOccasions(Store& store) {
    Table* found = store.find(dayTable.tableName());
    if (!found)
        return;
    Table& calendar = *found;
    Table& occasions = store[occasionTable];
    const DaysByMonthDay days = daysByMonthDay(calendar);
    // Lines of deleted occasions go first, while their records can still tell which lines to look
    // for; `compact` would take that knowledge away. A line that a remaining occasion shares with
    // a deleted one comes back in the second pass.
    for (Record occasion : occasions) {
        if (!occasion.isMarked())
            continue;
        forEachDayOf(occasion, calendar, days, [](Record day, const QString& line) {
            if (!holdsLine(day[dayTable.longText], line))
                return;
            day.set(dayTable.longText, withoutLine(day[dayTable.longText], line));
            day.set(dayTable.shortText, withoutLine(day[dayTable.shortText], line));
        });
    }
    occasions.compact();
    for (Record occasion : occasions) {
        forEachDayOf(occasion, calendar, days, [](Record day, const QString& line) {
            // The long text decides for both texts, so a repeated call adds no second copy. Each
            // new line goes in front, which puts later occasions above earlier ones.
            if (holdsLine(day[dayTable.longText], line))
                return;
            day.set(dayTable.longText, line + day[dayTable.longText]);
            day.set(dayTable.shortText, line + day[dayTable.shortText]);
        });
    }
}

} // namespace nb::pilotlog
