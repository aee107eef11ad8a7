#pragma once

#include "platform/tables/record.h"

#include <optional>

namespace nb::dates {

/// The years that the holiday tables and Date Calc's year lists hold.
constexpr int firstListedYear = 2020;
constexpr int lastListedYear = 2035;

/// `Holidays`: a record for each holiday, with a date field for each listed year.
struct HolidaySchema : Schema {
    HolidaySchema();
    TextField name{*this, "holiday"};
    std::vector<DateField> dates;
    FlagField isNext{*this, "lnext"};
};

/// `HolidayDates`: the days off that are no work days.
struct DayOffSchema : Schema {
    DayOffSchema();
    DateField date{*this, "hdate"};
};

inline const HolidaySchema holidayTable;
inline const DayOffSchema dayOffTable;

/// A holiday's date in a year; the empty date for a year that is not listed.
QDate holidayDate(Record holiday, int year);

/// Marks the nearest holiday that is left in today's year, and no other, and gives it. Of two on one
/// day the later record is taken.
std::optional<Record> markNextHoliday(Table& holidays, QDate today);

/// Whether the holiday is the one marked and a date of it lies less than a year ahead.
bool isNextHoliday(Record holiday, qint64 daysAhead);

} // namespace nb::dates
