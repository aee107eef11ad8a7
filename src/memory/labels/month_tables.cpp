/*
 * Copies the month names and the last choices out of their tables into the plain structures that
 * `labelMonthRange` takes.
 */
#include "memory/labels/month_tables.h"

#include "platform/tables/store.h"

namespace nb::memory {

MonthNames storedMonthNames(Store& store) {
    MonthNames names;
    Table& months = store[monthTable];
    // Record 1 goes to index 0. The first missing record ends the loop, and the names from there
    // on stay empty.
    for (int month = 1; month <= static_cast<int>(names.full.size()) && months.has(month); ++month) {
        names.full.at(month - 1) = months[month][monthTable.name];
        names.brief.at(month - 1) = months[month][monthTable.abbreviation];
    }
    return names;
}

// Each call reads the record afresh, so it sees what the dialog has just stored. A quarter place
// other than 2, such as 0, gives `AfterEachQuarter`.
MonthRange storedMonthRange(Store& store) {
    const Record stored = store[monthLabelTable][1];
    const MonthLabelSchema& f = monthLabelTable;
    return {
        .startMonth = stored[f.startMonth],
        .endMonth = stored[f.endMonth],
        .manyYears = stored[f.manyYears],
        .startYear = stored[f.startYear],
        .years = stored[f.years],
        .withYears = stored[f.withYears],
        .quarters = stored[f.quarters],
        .quarterPlace =
            stored[f.quarterPlace] == 2 ? QuarterPlace::AtYearEnd : QuarterPlace::AfterEachQuarter,
        .yearTotals = stored[f.yearTotals],
        .finalTotal = stored[f.finalTotal],
        .quarterColour = stored[f.quarterColour],
        .yearColour = stored[f.yearColour],
        .finalColour = stored[f.finalColour],
        .skipCells = stored[f.skipCells],
        .cellsToSkip = stored[f.cellsToSkip],
        .clearFirst = stored[f.clearFirst],
        .monthTotals = stored[f.monthTotals],
    };
}

} // namespace nb::memory
