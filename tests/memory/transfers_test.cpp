/*
 * Checks transfers between memory cells and the calculator's level: what they write on the tape,
 * how an unfinished entry is swapped, and how a value is stored by set and position.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/key_functions.h"
#include "memory/operations/transfers.h"
#include "memory/statistics/statistic.h"

namespace nb::memory {

TEST_F(MemoryTest, WhatReachesTheLevelIsWrittenOnTheTape) {
    memory.add(1234.5, "Rent");
    memory.add(4, "Tip");
    // Clears the tape so that the comparison below covers the transfers alone.
    keys.tape.clear();

    recallCell(memory, 1);
    applyKeyFunction(memory, *findKeyFunction("+"), 2);
    // Adds the level to cell 3 and leaves no tape entry. The cell then holds 1,238.50, which makes
    // it the maximum and the third non-zero cell.
    applyKeyFunction(memory, *findKeyFunction("+m"), 3);
    placeStatistic(memory, "MAX", {}, "All");
    memory.setStatisticsDomain(Domain::NonZero);
    transferMenuStatistic(memory, "COUNT");

    EXPECT_EQ(keys.shortTape(), "Mem(Rent) = 1,234.50|Mem(Tip)[4.00]+ = 1,238.50|Max(Mem[All]) = 1,238.50|"
                                "Count(Mem[Non-Zero]) = 3.00|");
}

TEST_F(MemoryTest, TheSelectedCellAndAnUnfinishedEntryChangePlaces) {
    hold({0, 7});
    memory.select(2);
    keys.press("5");
    swapWithSelected(memory);

    EXPECT_EQ(memory.value(2), 5);
    EXPECT_EQ(calculator.value(), 7);
    EXPECT_THAT(keys.tape.toStdString(), testing::EndsWith("Mem(2)   7.00\n"));
    EXPECT_EQ(backupCount(), 0);
}

TEST_F(MemoryTest, StoringInASetTakesOneBackupAndNeverAddsCells) {
    holdNumbers(10);
    // Position 3 of the second set is cell 8 + 3 = 11, beyond the ten cells, so nothing is stored
    // and the display stays.
    storeInSet(memory, 2, 3, 99, "beyond");
    EXPECT_EQ(memory.displayed().first, 1);

    storeInSet(memory, 2, 2, 99, " last ");
    EXPECT_EQ(memory.value(10), 99);
    EXPECT_EQ(memory.label(10), "last");
    EXPECT_EQ(memory.displayed().first, 9);
    EXPECT_EQ(backupCount(), 1);
    EXPECT_FALSE(memory.backups().skipsNext());
}

} // namespace nb::memory
