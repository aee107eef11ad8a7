/*
 * Turns numeric label codes into their English texts by testing the code against one range after
 * another, each backed by a table or a single constant. A code outside them all gives the empty
 * text. The month and weekday names also serve callers that start from a date, as does the week
 * number.
 */
#include "memory/labels/label_codes.h"

#include <array>

namespace nb::memory {

namespace {

constexpr std::array<const char*, 12> months{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
// "Mediun" is how the label has always been spelt, and stored labels carry it.
constexpr std::array<const char*, 8> valueLabels{"Result", "Total",   "Average", "Maximum",
                                                 "Mediun", "Minimum", "Range",   "Std Dev"};
constexpr std::array<const char*, 6> periodLabels{"First Quarter",  "Second Quarter", "Third Quarter",
                                                  "Fourth Quarter", "Annual",         "Year"};

// The end is exclusive: with first 11 and count 12, code 22 is within and 23 is not. Callers rely
// on this check before indexing a table.
bool within(int code, int first, std::size_t count) {
    return code >= first && code < first + static_cast<int>(count);
}

} // namespace

QString monthName(int month) {
    return within(month, 1, months.size()) ? months[month - 1] : "";
}

QString weekdayName(int sundayIsOne) {
    return within(sundayIsOne, 1, weekdays.size()) ? weekdays[sundayIsOne - 1] : "";
}

QString labelOfCode(int code, int cell, std::optional<int> year) {
    using namespace labelCode;
    if (within(code, 1, valueLabels.size()))
        return valueLabels[code - 1];
    if (within(code, firstMonth, months.size()))
        return monthName(code - firstMonth + 1);
    // These six texts take codes 31 to 36, so the year total at 37 follows without overlap.
    if (within(code, firstQuarter, periodLabels.size()))
        return periodLabels[code - firstQuarter];
    if (code == yearTotal)
        return year ? QString("Year Total %1").arg(*year, 4, 10, QChar('0')) : "Year Total";
    if (within(code, sunday, weekdays.size()))
        return weekdayName(code - sunday + 1);
    if (code == grandTotal)
        return "Grand Total";
    if (code == cellNumber)
        return QString::number(cell);
    // Here the code is itself the year, from 2023 to 2030 inclusive.
    if (code >= firstYear && code <= lastYear)
        return QString("Year %1").arg(code);
    return "";
}

int weekOfYear(QDate date) {
    constexpr int daysInWeek = 7;
    // Qt numbers Sunday 7, which the remainder turns into 0. For 2025, which began on a Wednesday,
    // this is 3: Saturday 4 January gives (3 + 3) / 7 + 1 = 1, and Sunday 5 January gives (4 + 3)
    // / 7 + 1 = 2.
    const int newYearWeekday = QDate(date.year(), 1, 1).dayOfWeek() % daysInWeek; // Sunday is 0
    return (date.dayOfYear() - 1 + newYearWeekday) / daysInWeek + 1;
}

} // namespace nb::memory
