/*
 * Checks the operations that reorder the memory: sorting, compressing, removing duplicates,
 * rotating, shuffling and swapping. The tests fill the cells through the fixture, run an operation
 * and compare values and, mostly, labels, since labels show whether whole cells moved or only
 * their values.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/arranging.h"
#include "memory/settings.h"
#include "platform/desktop/random.h"

namespace nb::memory {

TEST_F(MemoryTest, SortsStablyWithEmptyCellsLast) {
    hold({3, 0, -5, 3, 0, 0, 0, 0, 1});
    sortCells(memory, SortOrder::Descending);
    EXPECT_EQ(values(), (Values{3, 3, 1, -5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(labels(), "1 4 9 3 2 5 6 7 8");
    // Set and number text follow the place, not the content: the cell now ninth was cell 8, yet it
    // reads set 2 and "9".
    EXPECT_EQ(memory.cells()[9][cellTable.set], 2);
    EXPECT_EQ(memory.cells()[9][cellTable.numberText], "9");

    sortCells(memory, SortOrder::Ascending);
    EXPECT_EQ(values(), (Values{-5, 1, 3, 3, 0, 0, 0, 0, 0}));
}

TEST_F(MemoryTest, CompressesToNoFewerThanEight) {
    hold({5, 3});
    EXPECT_FALSE(canCompress(memory));
    hold({0, 4, 0, 7});
    EXPECT_TRUE(canCompress(memory));

    hold({0, 4, 0, 7, 0, 0, 0, 0, 9});
    memory.select(9);
    compress(memory);
    // Nine cells shrink to eight, not to the three that hold values, and the selection at 9 falls
    // back to the last cell.
    EXPECT_EQ(values(), (Values{4, 7, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(labels(), "2 4 9 4 5 6 7 8");
    EXPECT_EQ(memory.selected(), 8);
}

TEST_F(MemoryTest, RemovesDuplicates) {
    hold({1, 2});
    // The six zeros behind 1 and 2 are no duplicates while there are only eight cells.
    EXPECT_FALSE(hasDuplicates(memory));
    hold({5, 3, 5, 0, 3, 0, 9, 0});
    EXPECT_TRUE(hasDuplicates(memory));

    removeDuplicates(memory);
    EXPECT_EQ(values(), (Values{5, 3, 0, 9, 0, 0, 0, 0}));
    EXPECT_EQ(labels(), "1 2 4 7 5 6 7 8");

    setCellCount(memory, 9);
    EXPECT_TRUE(hasDuplicates(memory)) << "beyond eight cells, repeated zeros count";
}

TEST_F(MemoryTest, RotatesWholeCells) {
    holdNumbers(8);
    rotate(memory, Rotation::Up);
    EXPECT_EQ(values(), (Values{2, 3, 4, 5, 6, 7, 8, 1}));
    rotate(memory, Rotation::Down, Backup::Skip);
    rotate(memory, Rotation::Down, Backup::Skip);
    EXPECT_EQ(labels(), "8 1 2 3 4 5 6 7");
    EXPECT_EQ(backupCount(), 1);
}

TEST_F(MemoryTest, ShufflesOnlyTheValuesOfAWrappedSet) {
    holdNumbers(12);
    const Values before = values();
    // Of twelve cells the display shows 10 to 12 and then 1 to 5, so 6 to 9 must stay put.
    memory.showFrom(10);
    Random random(1);
    shuffle(memory, random, Reach::Displayed, Shuffled::ValuesOnly);

    EXPECT_NE(values(), before);
    EXPECT_THAT(values(), testing::UnorderedElementsAreArray(before));
    for (int cell = 6; cell <= 9; ++cell)
        EXPECT_EQ(memory.value(cell), cell);
    EXPECT_EQ(labels(), "1 2 3 4 5 6 7 8 9 10 11 12");
}

TEST_F(MemoryTest, SwapsTheChosenCells) {
    holdNumbers(12);
    store.set(settings::firstSwapCell, 10);
    store.set(settings::secondSwapCell, 13);
    // Twelve cells have no cell 13, so the swap is refused until the setting is 12.
    EXPECT_FALSE(canSwapChosenCells(memory));

    store.set(settings::secondSwapCell, 12);
    swapChosenCells(memory);
    EXPECT_EQ(memory.value(10), 12);
    EXPECT_EQ(memory.label(10), "10");
    EXPECT_EQ(memory.selected(), 10);

    store.set(settings::swapsLabels, true);
    swapChosenCells(memory);
    EXPECT_EQ(memory.label(10), "12");
}

} // namespace nb::memory
