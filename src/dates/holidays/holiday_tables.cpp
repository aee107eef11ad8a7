/*
 * Defines the holiday and day-off tables, fills them from the federal rules for each listed year,
 * and finds the next holiday. The next holiday is kept as a flag in the table: markNextHoliday
 * sets it, and isNextHoliday relies on it having been set before.
 */
#include "dates/holidays/holiday_tables.h"

#include "dates/holidays/federal_holidays.h"
#include "platform/tables/table.h"

namespace nb::dates {
namespace {

constexpr int daysPerYear = 365;

bool isWithinAYear(qint64 daysAhead) {
    return daysAhead >= 0 && daysAhead < daysPerYear;
}

std::vector<DateField> addYearFields(Schema& schema) {
    std::vector<DateField> fields;
    // Each field is named by the last two digits, such as "hdate24" for 2024. Its position in the
    // vector is the year minus the first listed year, which holidayDate relies on.
    for (int year = firstListedYear; year <= lastListedYear; ++year)
        fields.emplace_back(schema, "hdate" + QString::number(year).right(2));
    return fields;
}

std::vector<RecordValues> shippedHolidays() {
    std::vector<RecordValues> rows;
    for (const HolidayRule& holiday : federalHolidays()) {
        RecordValues& row = rows.emplace_back(RecordValues{holiday.name});
        // The dates follow the name in the same order of years as the fields.
        for (int year = firstListedYear; year <= lastListedYear; ++year)
            row.emplace_back(holiday.dateIn(year));
    }
    return rows;
}

std::vector<RecordValues> shippedDaysOff() {
    std::vector<RecordValues> rows;
    for (int year = firstListedYear; year <= lastListedYear; ++year) {
        for (const HolidayRule& holiday : federalHolidays()) {
            // Juneteenth, a day off since 2021, gets no row for 2020.
            if (holiday.isDayOffIn(year))
                rows.push_back({holiday.observedIn(year)});
        }
    }
    return rows;
}

} // namespace

HolidaySchema::HolidaySchema() : Schema("Holidays", shippedHolidays), dates(addYearFields(*this)) {}

DayOffSchema::DayOffSchema() : Schema("HolidayDates", shippedDaysOff) {}

QDate holidayDate(Record holiday, int year) {
    if (year < firstListedYear || year > lastListedYear)
        return {};
    return holiday[holidayTable.dates[year - firstListedYear]];
}

std::optional<Record> markNextHoliday(Table& holidays, QDate today) {
    std::optional<Record> next;
    for (const Record holiday : holidays) {
        const QDate date = holidayDate(holiday, today.year());
        const bool liesAhead = date.isValid() && isWithinAYear(today.daysTo(date));
        if (liesAhead && (!next || date <= holidayDate(*next, today.year())))
            next = holiday;
    }
    // The flag is written to every record, which clears an older mark. An empty next equals no
    // record, so then none stays marked.
    for (const Record holiday : holidays)
        holiday.set(holidayTable.isNext, holiday == next);
    return next;
}

bool isNextHoliday(Record holiday, qint64 daysAhead) {
    // The flag knows no year, so the distance decides: with Christmas marked on 1 December 2025,
    // its 2026 date is 389 days ahead and does not count.
    return holiday[holidayTable.isNext] && isWithinAYear(daysAhead);
}

} // namespace nb::dates
