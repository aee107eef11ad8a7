/*
 * Checks labelMonthRange, which writes a run of month names with optional years, free cells and
 * totals for months, quarters and years. MonthRange says what the run contains, and MonthRangeRun
 * how it is written: whether it may extend the memory and whether names are abbreviated.
 */
#include "memory/labels/label_codes.h"
#include "memory/labels/month_range.h"
#include "memory/memory_fixture.h"

namespace nb::memory {

namespace {

MonthNames names() {
    // The short names differ in length, as in "June" and "Sept", so a label cut to three letters
    // would not match.
    const QStringList brief{"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                            "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    MonthNames all;
    for (int month = 1; month <= 12; ++month) {
        all.full.at(month - 1) = monthName(month);
        all.brief.at(month - 1) = brief[month - 1];
    }
    return all;
}

} // namespace

class MonthRangeTest : public MemoryTest {
protected:
    // Passes the same names to each run, so a test states just its range and options.
    void label(int cell, const MonthRange& range, MonthRangeRun run = {}) {
        labelMonthRange(memory, cell, range, run, names());
    }
    QString labelsFrom(int first, int last) const {
        QStringList all;
        for (int cell = first; cell <= last; ++cell)
            all << memory.label(cell);
        return all.join(" | ");
    }
};

TEST_F(MonthRangeTest, WithoutExtendingTheMemoryKeepsItsSize) {
    holdNumbers(8);
    // The default range starts at January and stops at the last cell, here in August. Extended, it
    // ends exactly at December, with no empty cell after it.
    label(1, {});
    EXPECT_EQ(memory.count(), 8);
    EXPECT_EQ(memory.label(8), "August");

    label(1, {}, {.extend = true});
    EXPECT_EQ(memory.count(), 12);
    EXPECT_EQ(memory.label(12), "December");
}

TEST_F(MonthRangeTest, YearsChangeAtJanuary) {
    holdNumbers(24);
    // The end month lies before the start month, so the run goes over the new year.
    label(5, {.startMonth = 11, .endMonth = 2, .startYear = 2024, .withYears = true}, {.abbreviated = true});
    EXPECT_EQ(labelsFrom(5, 8), "Nov 2024 | Dec 2024 | Jan 2025 | Feb 2025");
}

TEST_F(MonthRangeTest, FreeCellsAndMonthTotals) {
    holdNumbers(24);
    // Each month takes five cells: its name, three free ones that keep their labels, and its
    // total. February therefore starts in cell 6.
    label(1, {.startMonth = 1, .endMonth = 2, .skipCells = true, .cellsToSkip = 3, .monthTotals = true});
    EXPECT_EQ(labelsFrom(1, 10), "January | 2 | 3 | 4 | Jan Total | February | 7 | 8 | 9 | Feb Total");

    label(13, {.startMonth = 3, .endMonth = 5, .skipCells = true, .cellsToSkip = 2});
    EXPECT_EQ(labelsFrom(13, 19), "March | 14 | 15 | April | 17 | 18 | May");
}

TEST_F(MonthRangeTest, QuartersAndTotalsOverTwoYears) {
    holdNumbers(8);
    label(1,
          {.startMonth = 1,
           .manyYears = true,
           .startYear = 2024,
           .years = 2,
           .withYears = true,
           .quarters = true,
           .quarterPlace = QuarterPlace::AtYearEnd,
           .yearTotals = true,
           .finalTotal = true,
           .yearColour = 255},
          {.extend = true});
    // Each year takes 12 months, 4 quarters and a year total, 17 cells. Two years make 34, and the
    // grand total is cell 35.
    EXPECT_EQ(memory.count(), 35);
    EXPECT_EQ(labelsFrom(12, 18), "December 2024 | Qtr 1 2024 | Qtr 2 2024 | Qtr 3 2024 | Qtr 4 2024 | "
                                  "Year Total 2024 | January 2025");
    EXPECT_EQ(memory.cells()[17][cellTable.labelColour], 255);
    EXPECT_EQ(labelsFrom(34, 35), "Year Total 2025 | Grand Total");
    EXPECT_EQ(memory.displayed().first, 1);
}

TEST_F(MonthRangeTest, QuartersCountFromTheStartMonth) {
    holdNumbers(24);
    label(1,
          {.startMonth = 4,
           .endMonth = 3,
           .manyYears = true,
           .startYear = 2024,
           .years = 1,
           .withYears = true,
           .quarters = true,
           .yearTotals = true},
          {.abbreviated = true});
    // Without a quarter place, each quarter's total follows its third month, so the first stands
    // in cell 4. The last one takes the year of its closing month, March 2025.
    EXPECT_EQ(labelsFrom(1, 4), "Apr 2024 | May 2024 | June 2024 | Qtr 1 2024");
    EXPECT_EQ(labelsFrom(13, 17), "Jan 2025 | Feb 2025 | Mar 2025 | Qtr 4 2025 | Year Total 2025");
}

TEST_F(MonthRangeTest, ClearingFirstEmptiesValuesNotesAndLabels) {
    holdNumbers(12);
    label(1, {.startMonth = 1, .endMonth = 2, .skipCells = true, .cellsToSkip = 1, .clearFirst = true});
    // Cell 2 is skipped, yet it loses its number as label, because clearing covers the free cells
    // too.
    EXPECT_EQ(labelsFrom(1, 4), "January |  | February | ");
    EXPECT_EQ(memory.value(2), 0);
    EXPECT_EQ(backupCount(), 1);
}

} // namespace nb::memory
