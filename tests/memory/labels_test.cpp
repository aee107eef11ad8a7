/*
 * Checks how labels get into memory cells, singly by code or text, or as runs of months, years,
 * weekdays, days and weeks, and how their colours are set and reset. The cell tests first call
 * holdNumbers, because a cell that never got a label reads back as its own number, which shows
 * where a run stopped.
 */
#include "memory/labels/label_codes.h"
#include "memory/labels/label_colours.h"
#include "memory/labels/labelling.h"
#include "memory/memory_fixture.h"

namespace nb::memory {

namespace {

QString labelsFrom(const Memory& memory, int first, int last) {
    QStringList all;
    for (int cell = first; cell <= last; ++cell)
        all << memory.label(cell);
    return all.join(" | ");
}

} // namespace

// Cell 24 is the last one, so labelling it brings cell 25, whose label is empty instead of "25".
TEST_F(MemoryTest, LabelOnTheLastCellAddsAnEmptyOne) {
    holdNumbers(24);
    assignLabel(memory, 24, 2);
    EXPECT_EQ(memory.count(), 25);
    EXPECT_EQ(memory.label(24), "Total");
    EXPECT_EQ(memory.label(25), "");
    EXPECT_EQ(memory.cells()[25][cellTable.labelBackground], newLabelBackground);
    // With code 0 the text passed along becomes the label, without its outer blanks.
    assignLabel(memory, 3, 0, QString("  Rent  "));
    EXPECT_EQ(memory.label(3), "Rent");
    EXPECT_EQ(backupCount(), 0);
}

TEST(LabelCodesTest, CodesGiveTheirTexts) {
    const struct {
        int code;
        std::optional<int> year;
        const char* text;
    } cases[] = {{5, {}, "Mediun"},   {37, {}, "Year Total"},  {37, 2025, "Year Total 2025"},
                 {400, {}, "17"},     {2024, {}, "Year 2024"}, {13, {}, "March"},
                 {53, {}, "Tuesday"}, {58, {}, "Grand Total"}, {0, {}, ""}};
    // The second argument, 17, comes back as text for code 400. A year is appended to code 37 when
    // one is given.
    for (const auto& test : cases)
        EXPECT_EQ(labelOfCode(test.code, 17, test.year), test.text) << test.code;
}

TEST_F(MemoryTest, MonthsAlwaysRunToDecemberAndGrowTheMemory) {
    holdNumbers(8);
    labelMonths(memory, 3, labelCode::firstMonth);
    // Twelve months from cell 3 end in cell 14, and one more cell follows them.
    EXPECT_EQ(memory.count(), 15);
    EXPECT_EQ(labelsFrom(memory, 3, 8), "January | February | March | April | May | June");
    EXPECT_EQ(memory.label(14), "December");

    holdNumbers(24);
    labelMonths(memory, 20, labelCode::firstMonth);
    EXPECT_EQ(memory.count(), 32);
    EXPECT_EQ(memory.label(31), "December");
}

TEST_F(MemoryTest, SequencesOfYearsAndWeekdays) {
    holdNumbers(8);
    labelYears(memory, 5, 2028);
    EXPECT_EQ(labelsFrom(memory, 5, 7), "Year 2028 | Year 2029 | Year 2030");
    // This run reaches cell 5 and replaces "Year 2028" there.
    labelWeekdays(memory, 1, 2, true);
    EXPECT_EQ(labelsFrom(memory, 1, 5), "Monday | Tuesday | Wednesday | Thursday | Friday");
}

TEST_F(MemoryTest, DaysOfARangeEndTheMemoryAtTheLastLabel) {
    holdNumbers(24);
    labelDays(memory, 7, QDate(2024, 1, 30), QDate(2024, 2, 2), {.weekday = true, .monthAndDay = true});
    EXPECT_EQ(labelsFrom(memory, 7, 10), "Tue, Jan 30 | Wed, Jan 31 | Thu, Feb 1 | Fri, Feb 2");
    // Four days from cell 23 end in cell 26, and here no empty cell is added behind them.
    labelDays(memory, 23, QDate(2024, 1, 1), QDate(2024, 1, 4), {.date = true});
    EXPECT_EQ(memory.count(), 26);
    EXPECT_EQ(memory.label(26), "01/04/2024");
    EXPECT_EQ(dayLabel(QDate(2024, 1, 30), {.weekday = true, .date = true}), "Tue 01/30/2024");
}

TEST_F(MemoryTest, WeeksAreNamedEvenAcrossTheNewYear) {
    holdNumbers(8);
    labelWeeks(memory, 1, QDate(2024, 3, 6), QDate(2024, 3, 20));
    EXPECT_EQ(labelsFrom(memory, 1, 3), "\"Week 10\" | \"Week 11\" | \"Week 12\"");
    // Steps of seven days give December 22, December 29 and January 5. The next would pass January
    // 8, so cell 7 keeps its number. The quotation marks belong to the label.
    labelWeeks(memory, 4, QDate(2024, 12, 22), QDate(2025, 1, 8));
    EXPECT_EQ(labelsFrom(memory, 4, 6), "\"Week 52\" | \"Week 53\" | \"Week 2\"");
    EXPECT_EQ(memory.label(7), "7");
}

TEST_F(MemoryTest, LabelColoursBackUpExceptForTheReset) {
    holdNumbers(8);
    setLabelColour(memory, 2, LabelPart::Background, 255);
    EXPECT_EQ(memory.cells()[2][cellTable.labelBackground], 255);
    EXPECT_EQ(backupCount(), 1);
    resetLabelColours(memory);
    EXPECT_EQ(memory.cells()[2][cellTable.labelBackground], resetLabelBackground);
    EXPECT_EQ(backupCount(), 1);
}

} // namespace nb::memory
