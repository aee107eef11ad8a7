/*
 * Checks clearing and check marks. Clearing by code runs over a display that wraps past the last
 * cell; the other tests cover a condition that throws midway, and marks, which change without a
 * backup.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/check_marks.h"
#include "memory/operations/clearing.h"
#include "platform/core/error.h"

namespace nb::memory {

TEST_F(MemoryTest, ClearsByCodeWhileTheDisplayedSetWraps) {
    const std::pair<Clearing, Values> cases[] = {
        {Clearing::Everything, {0, 0, 0, 0, 0, 0, 0, 0}},
        {Clearing::Checked, {1, 0, 3, 0, 5, 0, 7, 0, 9, 0}},
        {Clearing::Unchecked, {0, 2, 0, 4, 0, 6, 0, 8, 0, 10}},
        {Clearing::BeyondEighth, {1, 2, 3, 4, 5, 6, 7, 8}},
        {Clearing::Displayed, {0, 0, 0, 0, 5, 6, 0, 0, 0, 0}},
        {Clearing::CheckedDisplayed, {1, 0, 3, 0, 5, 6, 7, 0, 9, 0}},
        {Clearing::UncheckedDisplayed, {0, 2, 0, 4, 5, 6, 0, 8, 0, 10}},
        {Clearing::Undisplayed, {7, 8, 9, 10, 1, 2, 3, 4}},
        {Clearing::ValuesAndNotes, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {static_cast<Clearing>(3), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [clearing, expected] : cases) {
        holdNumbers(10);
        // The display shows 7 to 10 and then 1 to 4, leaving out 5 and 6. Undisplayed therefore
        // keeps 7, 8, 9, 10, 1, 2, 3, 4, in display order and in only eight cells.
        memory.showFrom(7);
        checkOnly(memory, Reach::Whole, memory.cellsOf(Domain::Even));
        clear(memory, clearing);
        EXPECT_EQ(values(), expected) << static_cast<int>(clearing);
    }
}

TEST_F(MemoryTest, AFailingConditionKeepsWhatWasClearedAndTheBackup) {
    holdNumbers(8);
    // True for cells 1 and 2, then throws at 3, so the first two are already cleared when the
    // error leaves clearWhere.
    const auto failsAtThree = [](Record cell) { return cell.number() < 3 ? true : throw Error("No."); };
    EXPECT_THROW(clearWhere(memory, failsAtThree), Error);
    EXPECT_EQ(values(), (Values{0, 0, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(backupCount(), 1);
}

TEST_F(MemoryTest, CheckMarksTakeNoBackup) {
    hold({1, 0, 3, 0, 0, 0, 0, 0, 9, 10});
    setChecked(memory, 10, true);
    checkOnly(memory, Reach::Displayed, memory.cellsOf(Domain::NonZero));
    // Cell 9 holds a value but lies outside the displayed eight. The mark on 10 is gone, so
    // checkOnly drops marks beyond its reach too.
    EXPECT_EQ(checkedCells(), (Numbers{1, 3}));

    invertChecks(memory, Reach::Whole);
    uncheck(memory, Reach::Displayed);
    EXPECT_EQ(checkedCells(), (Numbers{9, 10}));
    EXPECT_EQ(memory.cells().checkedCount(), 2);
    EXPECT_EQ(backupCount(), 0);
}

} // namespace nb::memory
