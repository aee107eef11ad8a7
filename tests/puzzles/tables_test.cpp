/*
 * Checks what the puzzle program keeps in its tables. A Sudoku board is stored as one row per cell
 * under a slot number, and the slot functions store, read, repair and remove these rows. Sayings
 * are put in an order by a key worked out from their record numbers, and that order is then walked
 * as a ring.
 */
#include "platform/tables/store.h"
#include "puzzles/aphorisms/sayings.h"
#include "puzzles/sudoku/puzzle_slots.h"
#include "puzzles/sudoku/puzzle_tables.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::puzzles {
namespace {

TEST(PuzzleSlots, StoreRecallAndRemoveASlot) {
    test::TestProgram app;
    Table& cells = app.context().store[puzzleTable];
    Board board;
    board[CellPlace{1, 1}].text = "5";
    board[CellPlace{1, 2}] = {"3", true, "9"};
    storePuzzle(cells, 2, board);
    // An empty board also takes up its slot, with a full set of rows.
    storePuzzle(cells, 4, Board{});

    EXPECT_EQ(cells.count(), 2 * cellCount);
    EXPECT_FALSE(holdsPuzzle(cells, 1));
    EXPECT_TRUE(holdsPuzzle(cells, 2));
    EXPECT_EQ(firstFreeSlot(cells, 5), 1);

    const std::vector<StoredCell> stored = storedPuzzle(cells, 2).cells;
    ASSERT_EQ(stored.size(), std::size_t(cellCount));
    EXPECT_EQ(stored[0].digit, "5");
    EXPECT_EQ(stored[0].candidates, "");
    // Counted afresh at the save, never taken from the board's old lists.
    EXPECT_EQ(stored[2].candidates, "1246789");
    EXPECT_EQ(stored[9].place, (CellPlace{2, 1}));
    EXPECT_EQ(storedPuzzle(cells, 4).cells[40].candidates, "123456789");

    removePuzzle(cells, 2);
    EXPECT_EQ(cells.count(), cellCount);
    EXPECT_FALSE(holdsPuzzle(cells, 2));
}

TEST(PuzzleSlots, ADamagedSlotIsMadeWholeOrRefused) {
    test::TestProgram app;
    Table& cells = app.context().store[puzzleTable];
    Board board;
    board[CellPlace{1, 1}].text = "5";
    board[CellPlace{9, 9}].text = "0";
    storePuzzle(cells, 1, board);
    // Two cells lost, one row repeated with another digit, candidates that are not digits.
    cells.remove(std::vector{2, 50});
    cells.append(
        {{puzzleTable.row, 1}, {puzzleTable.column, 1}, {puzzleTable.slot, 1}, {puzzleTable.digit, "7"}});
    // After the removal record 3 is the cell 1,4. Bad candidates alone do not make the slot
    // refused, as the empty badDigit below shows.
    cells.at(3).set(puzzleTable.candidates, "1x2");

    StoredPuzzle read = storedPuzzle(cells, 1);
    EXPECT_EQ(read.lostCells, 2);
    ASSERT_EQ(read.cells.size(), std::size_t(cellCount));
    // Of two rows for one cell the earlier counts, so the 5 stands and the added 7 is dropped.
    EXPECT_EQ(read.cells[0].digit, "5");
    EXPECT_EQ(read.cells[1].place, (CellPlace{1, 2}));
    EXPECT_EQ(read.cells[1].digit, "");
    // A zero passes as a digit and is not reported as damage.
    EXPECT_EQ(read.cells[80].digit, "0");
    EXPECT_EQ(read.badDigit, "");
    rewritePuzzle(cells, 1, read.cells);
    // The table held 80 rows, 81 less two plus the repeated one; the rewrite replaces them with
    // exactly one per cell.
    EXPECT_EQ(cells.count(), cellCount);
    EXPECT_EQ(storedPuzzle(cells, 1).lostCells, 0);

    cells.at(40).set(puzzleTable.digit, "x");
    EXPECT_EQ(storedPuzzle(cells, 1).badDigit, "x");
}

TEST(PuzzleSlots, FindsTheLowestFreeSlotOrNone) {
    test::TestProgram app;
    Table& cells = app.context().store[puzzleTable];
    for (const int slot : {1, 3})
        storePuzzle(cells, slot, Board{});
    // The second argument is the highest slot to look at, and it is included: with 1 to 3 all
    // taken there is no answer.
    EXPECT_EQ(firstFreeSlot(cells, 3), 2);
    storePuzzle(cells, 2, Board{});
    EXPECT_EQ(firstFreeSlot(cells, 3), std::nullopt);
    EXPECT_EQ(app.context().store[slotTable].count(), 50);
    EXPECT_EQ(app.context().store[slotTable].at(7)[slotTable.number], "7");
}

TEST(Sayings, TheOrderDependsOnlyOnTheRecordNumbers) {
    EXPECT_EQ(keyOf(3), keyOf(3));
    EXPECT_NE(keyOf(3), keyOf(4));
    for (const int record : {1, 2, 60, 1000}) {
        EXPECT_GE(keyOf(record), 0);
        EXPECT_LT(keyOf(record), 1000);
    }

    test::TestProgram app;
    Table& sayings = app.context().store[sayingTable];
    ASSERT_EQ(sayings.count(), 60);
    shuffle(sayings);
    SayingOrder order(sayings);
    std::vector<int> walked{order.first()};
    // 61 steps over 60 sayings, so the last one shows the return to the start.
    while (walked.size() < 61)
        walked.push_back(order.after(walked.back()));
    EXPECT_EQ(walked.back(), walked.front()); // round again after the last
    // Stops before the step back to the start, where the key may fall. Equal keys are allowed,
    // since two records can share one.
    for (std::size_t step = 1; step < 60; ++step)
        EXPECT_LE(sayings.at(walked[step - 1])[sayingTable.key], sayings.at(walked[step])[sayingTable.key]);
    EXPECT_EQ(order.before(order.first()), walked[59]);
    EXPECT_EQ(order.startAfter(0), order.first());
    EXPECT_EQ(order.startAfter(walked[5]), walked[6]);
    // There is no record 500, so the walk goes on from record 1 instead.
    EXPECT_EQ(order.startAfter(500), order.after(1));
}

} // namespace
} // namespace nb::puzzles
