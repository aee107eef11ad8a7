/*
 * Exercises the memory itself: adding and writing values, the displayed set of eight cells, change
 * announcements, backups, freezes, and the search for the first empty or filled cell. A value of 0
 * counts as an empty cell throughout. The fixture's hold takes no backup, so backupCount counts
 * just what the tested calls take.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/clearing.h"
#include "memory/operations/restoring.h"
#include "platform/core/error.h"

#include <limits>

namespace nb::memory {

TEST_F(MemoryTest, AddsToTheFirstEmptyCellAndThenAtTheEnd) {
    hold({1, 2, 0, 4, 0, 6, 7, 8});
    EXPECT_EQ(memory.add(1234.5, "Rent"), 3);
    EXPECT_EQ(memory.add(5, ""), 5);
    // Filling the existing cells 3 and 5 leaves the selection on cell 1, while the appended cell 9
    // becomes selected.
    EXPECT_EQ(memory.selected(), 1);
    EXPECT_EQ(memory.add(9), 9);

    // The two blanks in a row are cell 5, whose label was given as empty. Cell 9 got no label and
    // shows its number.
    EXPECT_EQ(labels(), "1 2 Rent 4  6 7 8 9");
    EXPECT_EQ(text(3), "1,234.50");
    EXPECT_EQ(memory.selected(), 9);
    EXPECT_EQ(backupCount(), 3);
}

TEST_F(MemoryTest, RefusesWhatIsNotANumber) {
    EXPECT_THROW(memory.add(std::numeric_limits<double>::infinity()), Error);
    // The refusal must come before the backup, or a failed add would use up a generation.
    EXPECT_EQ(backupCount(), 0);
}

TEST_F(MemoryTest, DisplayedSetWrapsAndMakesRoomForANewCell) {
    holdNumbers(10);
    memory.showFrom(7);
    EXPECT_EQ(memory.displayed().cells(), (Numbers{7, 8, 9, 10, 1, 2, 3, 4}));

    // The new cell 11 comes between 10 and 1, so the set becomes 7, 8, 9, 10, 11, 1, 2, 3 and cell
    // 4 drops out.
    memory.add(11);
    EXPECT_EQ(memory.displayed().positionOf(11), 5);
    EXPECT_EQ(memory.displayed().positionOf(3), 8);
    EXPECT_FALSE(memory.displayed().contains(4));
}

TEST(DisplayedSet, PagesGoRoundTheEnds) {
    // Eight cells back from 5 would pass the start, so the page becomes the last full one, 13 to
    // 20.
    EXPECT_EQ((DisplayedSet{5, 20}.firstOfPreviousPage()), 13);
    EXPECT_EQ((DisplayedSet{13, 20}.firstOfPreviousPage()), 5);
    // Cells 13 to 20 reach the end, so the next page is 1. From 12 the page ends at 19, and cell
    // 20 is still to come.
    EXPECT_EQ((DisplayedSet{13, 20}.firstOfNextPage()), 1);
    EXPECT_EQ((DisplayedSet{12, 20}.firstOfNextPage()), 20);
}

TEST_F(MemoryTest, AnnouncesAChangeOnceAndAScriptsWriteAtTheCommit) {
    int announcements = 0;
    const Connection connection = memory.changed.connect([&] { ++announcements; });
    clear(memory, Clearing::Everything);
    store.commit();
    EXPECT_EQ(announcements, 1);

    // This goes past Memory straight to its table, so the change is announced at the commit, which
    // also brings the two cells back up to eight.
    store.table("Calc").resize(2);
    store.commit();
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(memory.count(), 8);
}

TEST_F(MemoryTest, TextsFollowTheDisplayFormat) {
    hold({5});
    calculator.setMode(calc::NumberMode::Binary);
    EXPECT_EQ(text(1), "101");
    calculator.setMode(calc::NumberMode::Decimal);
    EXPECT_EQ(text(1), "5.00");
}

TEST_F(MemoryTest, OverwritingTheDisplayedCellsIsUndoneInOneStep) {
    memory.overwriteDisplayed({5, 53});
    EXPECT_EQ(labels(), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(values(), (Values{5, 53, 0, 0, 0, 0, 0, 0}));
    undoLatestChange(memory);
    EXPECT_EQ(values(), Values(8, 0));
}

TEST_F(MemoryTest, KeepsFiveGenerationsThatRestoringLeavesAlone) {
    for (int value = 1; value <= 6; ++value)
        memory.add(value);

    // The copies now hold, from 1 to 5, the values up to 5, 4, 3, 2 and 1. The state before the
    // first add has dropped out.
    restoreBackup(memory, 5);
    EXPECT_EQ(values(), (Values{1, 0, 0, 0, 0, 0, 0, 0}));
    undoLatestChange(memory);
    EXPECT_EQ(values(), (Values{1, 2, 3, 4, 5, 0, 0, 0}));
    // An undo exchanges the memory with the latest copy, so a second one returns to what the first
    // replaced.
    undoLatestChange(memory);
    EXPECT_EQ(values(), (Values{1, 0, 0, 0, 0, 0, 0, 0}));
    restoreBackup(memory, 2);
    EXPECT_EQ(values(), (Values{1, 2, 3, 4, 0, 0, 0, 0}));
}

TEST_F(MemoryTest, MissingCopiesRestoreNothing) {
    hold({7});
    undoLatestChange(memory);
    restoreBackup(memory, 3);
    restoreFrozen(memory);
    EXPECT_EQ(memory.value(1), 7);
    EXPECT_EQ(backupCount(), 0);
}

TEST_F(MemoryTest, AFreezeSparesOneBackupButNotThatOfAClearing) {
    memory.cells()[1].set(cellTable.note, "kept");
    freeze(memory, {});
    memory.add(1);
    EXPECT_EQ(backupCount(), 0);
    // The freeze spared the backup of one change, so this add takes one again. It also makes cell
    // 9, which the second freeze must keep.
    memory.add(2, {}, {.inNewCell = true});
    EXPECT_EQ(backupCount(), 1);

    freeze(memory, {});
    clear(memory, Clearing::Everything);
    EXPECT_EQ(backupCount(), 2);
    restoreFrozen(memory);
    EXPECT_EQ(memory.count(), 9);
    EXPECT_EQ(memory.cells()[1][cellTable.note], "kept");
}

TEST_F(MemoryTest, RollingBackTakesBackChangeAndBackupTogether) {
    // Without this commit the rollback could take back more than the add.
    store.commit();
    memory.add(5);
    store.rollBack();
    EXPECT_EQ(memory.nextFreeCell(), 1);
    EXPECT_EQ(backupCount(), 0);
}

TEST_F(MemoryTest, TheFirstEmptyAndFilledCellsFollowEveryChange) {
    // Past the first word of 64 cells, and back before where the last search ended.
    holdNumbers(150);
    memory.cells().growTo(160);
    EXPECT_EQ(memory.cells().firstEmpty(), 151);
    EXPECT_EQ(memory.cells().firstFilled(), 1);
    // Cell 70 lies before the last answer, 151, so the search may not simply go on from there.
    memory.write(70, 0);
    EXPECT_EQ(memory.cells().firstEmpty(), 70);
    memory.write(2, 0);
    EXPECT_EQ(memory.cells().firstEmpty(), 2);
    for (int cell = 1; cell <= 100; ++cell)
        memory.write(cell, 0);
    EXPECT_EQ(memory.cells().firstFilled(), 101);
    memory.write(5, 1);
    EXPECT_EQ(memory.cells().firstFilled(), 5);
    EXPECT_EQ(memory.cells().firstEmpty(), 1);
    memory.add(9);
    EXPECT_EQ(memory.cells().firstEmpty(), 2);
    // Of the eight cells that stay, 1 and 5 are filled, and emptying both leaves no filled cell to
    // find.
    memory.cells().resize(8);
    memory.write(5, 0);
    memory.write(1, 0);
    EXPECT_EQ(memory.cells().firstFilled(), std::nullopt);
    memory.cells().growTo(200);
    memory.write(190, 3);
    EXPECT_EQ(memory.cells().firstFilled(), 190);
}

} // namespace nb::memory
