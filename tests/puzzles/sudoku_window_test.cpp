/*
 * Drives the Sudoku window through script commands, as a user would, and checks the sounds it
 * plays and the way it treats damaged stored puzzles.
 */
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "puzzles/sudoku/puzzle_slots.h"
#include "puzzles/sudoku/puzzle_tables.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::puzzles {
namespace {

// Only the last sound is kept, so the steps build on one another and their order matters.
TEST(SudokuWindow, PlaysItsSounds) {
    test::TestProgram app;
    const Sound& sound = app.context().desktop.sound;
    app.run("OpenSudoku()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/cleared.wav");
    app.run("oSudokuFrm.Text1.Value = '5'");
    app.run("oSudokuFrm.Command1.Click()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/recalled.wav");
    app.run("oSudokuFrm.Command2.Click()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/solved.wav");
    app.run("oSudokuFrm.Optiongroup1.Value = 2");
    app.run("oSudokuFrm.showhint(1, 2)");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/tick.wav");
    // The same call gives a different sound the second time, so the window remembers the hint
    // between calls.
    app.run("oSudokuFrm.showhint(1, 2)");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/cleared.wav");
}

TEST(SudokuWindow, ADamagedSlotIsMadeWholeOrRefusedWithAMessage) {
    test::TestProgram app;
    Table& cells = app.context().store[puzzleTable];
    Board board;
    board[CellPlace{1, 1}].text = "5";
    storePuzzle(cells, 1, board);
    storePuzzle(cells, 2, board);
    // Location 1 fills records 1 to 81 and location 2 the next 81, so both removed records belong
    // to location 1.
    cells.remove(std::vector{3, 4});
    // The first cell of location 2 was record 82 and has moved up to 80 after the two removals.
    cells.at(cellCount + 1 - 2).set(puzzleTable.digit, "x");
    // The window recalls its first location as it opens.
    app.dialogs.clear();
    app.run("OpenSudoku()");
    EXPECT_EQ(app.dialogs,
              QStringList{"|The puzzle in location 1 had lost 2 of its cells. They are open cells now."});
    EXPECT_EQ(app.evaluate("oSudokuFrm.Text1.Value").text(), "5");
    // Opening the window wrote the two lost cells back, so both locations have all their rows
    // again.
    EXPECT_EQ(cells.count(), 2 * cellCount);

    app.dialogs.clear();
    app.run("oSudokuFrm.Combo1.ListIndex = 2");
    app.run("oSudokuFrm.Command4.Click()");
    EXPECT_EQ(app.dialogs,
              QStringList{"|The puzzle in location 2 is damaged: a cell holds \"x\", which is not a digit. "
                          "Right-click Clear to empty the location."});
    // The 5 of location 1 is gone as well: a refused puzzle does not leave the earlier one on
    // show.
    EXPECT_EQ(app.evaluate("oSudokuFrm.Text1.Value").text(), "");
}

} // namespace
} // namespace nb::puzzles
