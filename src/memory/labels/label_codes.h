#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nb::memory {

/// The label codes that callers have names for; the others are ranges (months, weekdays, years).
namespace labelCode {
inline constexpr int clear = 0;
inline constexpr int firstMonth = 11;
inline constexpr int firstQuarter = 31;
inline constexpr int yearTotal = 37;
inline constexpr int sunday = 51;
inline constexpr int grandTotal = 58;
inline constexpr int cellNumber = 400;
inline constexpr int givenText = 500;
inline constexpr int firstYear = 2023;
inline constexpr int lastYear = 2030;
} // namespace labelCode

/// The standard text of a label code: "Total", "March", "Year 2025". Code 37 takes the year when there is
/// one, and 400 the cell's number; an unknown code gives the empty text.
QString labelOfCode(int code, int cell, std::optional<int> year = {});

/// English names, from 1.
QString monthName(int month);
QString weekdayName(int sundayIsOne);

/// The week of the year, weeks starting on Sunday and week 1 holding 1 January.
int weekOfYear(QDate date);

} // namespace nb::memory
