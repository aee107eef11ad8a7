#pragma once

#include <QString>

#include <array>

/// Labelling consecutive cells with a range of months, and with totals and quarters between them.
namespace nb::memory {

class Memory;

/// Where the quarter labels go.
enum class QuarterPlace { AfterEachQuarter = 1, AtYearEnd = 2 };

/// The choices of the month-range dialog.
struct MonthRange {
    int startMonth = 1;
    int endMonth = 12;
    bool manyYears = false;
    int startYear = 2024;
    int years = 1;
    bool withYears = false;
    bool quarters = false;
    QuarterPlace quarterPlace = QuarterPlace::AfterEachQuarter;
    bool yearTotals = false;
    bool finalTotal = false;
    int quarterColour = 0;
    int yearColour = 0;
    int finalColour = 0;
    bool skipCells = false;
    int cellsToSkip = 1;
    bool clearFirst = false;  ///< Empties every cell's value, note and label first, after a backup.
    bool monthTotals = false; ///< A month total follows the free cells of each month.
};

/// How the run treats the end of the memory and the month names.
struct MonthRangeRun {
    bool extend = false; ///< Without it, the run stops at the cell that was last when it began.
    bool abbreviated = false;
};

/// The full and short names of the months, from January.
struct MonthNames {
    std::array<QString, 12> full;
    std::array<QString, 12> brief;
};

/// Labels from a cell on. A run that grew the memory leaves it ending at its last label, and the panel
/// shows the top of the memory unless the run was stopped at the end.
void labelMonthRange(Memory& memory, int cell, const MonthRange& range, MonthRangeRun run,
                     const MonthNames& names);

/// "Qtr 1 2024", or "Qtr 1" without a year.
QString quarterLabel(int quarter, int year = 0);

} // namespace nb::memory
