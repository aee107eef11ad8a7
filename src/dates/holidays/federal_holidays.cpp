/*
 * Holds the rules for the federal holidays and turns a rule into a date for a given year. dateIn
 * gives the holiday itself, and observedIn starts from that date and moves it off a weekend.
 */
#include "dates/holidays/federal_holidays.h"

#include "dates/calendar.h"

#include <vector>

namespace nb::dates {
namespace {

/// The days of a month from which its nth weekday is the next one.
constexpr int first = 1;
constexpr int second = 8;
constexpr int third = 15;
constexpr int fourth = 22;
constexpr int lastOfMay = 25;

} // namespace

QDate HolidayRule::dateIn(int year) const {
    const QDate earliest(year, month, day);
    if (weekday == 0)
        return earliest;
    // Adding a week keeps the remainder from being negative. For Thanksgiving 2024, 22 November is
    // a Friday: (4 - 5 + 7) % 7 = 6 days on gives the 28th.
    return earliest.addDays((weekday - earliest.dayOfWeek() + daysPerWeek) % daysPerWeek);
}

QDate HolidayRule::observedIn(int year) const {
    const QDate date = dateIn(year);
    switch (date.dayOfWeek()) {
    // The day off can fall in the year before: for 1 January 2022 it is 31 December 2021.
    case Qt::Saturday: return date.addDays(-1);
    case Qt::Sunday: return date.addDays(1);
    default: return date;
    }
}

std::span<const HolidayRule> federalHolidays() {
    static const std::vector<HolidayRule> rules{
        {"New Year's Day", 1, 1},
        {"Martin Luther King Jr. Day", 1, third, Qt::Monday},
        {"Presidents' Day", 2, third, Qt::Monday},
        {"Memorial Day", 5, lastOfMay, Qt::Monday},
        {.name = "Juneteenth", .month = 6, .day = 19, .since = 2021},
        {"Independence Day", 7, 4},
        {"Labor Day", 9, first, Qt::Monday},
        {"Columbus Day", 10, second, Qt::Monday},
        {"Veterans Day", 11, 11},
        {"Thanksgiving Day", 11, fourth, Qt::Thursday},
        {"Christmas Day", 12, 25},
    };
    return rules;
}

} // namespace nb::dates
