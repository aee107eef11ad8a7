/*
 * Checks the rules of the Sudoku board without a window or a store: which digits a cell may take,
 * how candidates are counted, how cells are numbered and how a solving time is written.
 */
#include "puzzles/sudoku/board.h"
#include "puzzles/sudoku/solver.h"

#include <gtest/gtest.h>

namespace nb::puzzles {
namespace {

// The text must hold at least cellCount characters, row by row; a dot leaves the cell open and
// anything else becomes a locked given.
Board boardOf(const char* digits) {
    Board board;
    for (int index = 0; index < cellCount; ++index) {
        if (digits[index] != '.')
            board[index] = {QString(QChar(digits[index])), true, {}};
    }
    return board;
}

TEST(SudokuBoard, ADigitIsBlockedByItsRowColumnAndBoxOnly) {
    Board board;
    board[CellPlace{5, 5}].text = "7";
    // The box of 5,5 spans rows and columns 4 to 6, so 4,7 and 7,4 lie just outside it.
    const std::pair<CellPlace, bool> cases[] = {
        {{5, 1}, false}, {{1, 5}, false}, {{4, 6}, false},
        {{6, 4}, false}, {{5, 5}, false}, // the cell itself counts
        {{4, 7}, true},  {{7, 4}, true},  {{1, 1}, true},
    };
    for (const auto& [place, allowed] : cases)
        EXPECT_EQ(board.mayPlace(place, "7"), allowed) << place.row << ',' << place.column;
    EXPECT_TRUE(board.mayPlace({5, 1}, "6"));
}

TEST(SudokuBoard, CandidatesAreCountedOnTheBoardAsItWas) {
    Board board =
        boardOf("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    board.computeCandidates();
    // Row 1 holds 5, 3 and 7, and the box adds 6, 8 and 9, which leaves 1, 2 and 4.
    EXPECT_EQ((board[CellPlace{1, 3}].candidates), "124");
    EXPECT_EQ((board[CellPlace{5, 5}].candidates), "5");
    EXPECT_EQ((board[CellPlace{1, 1}].candidates), "");
    EXPECT_EQ(listedDigits("124"), "1, 2, 4");
}

TEST(SudokuBoard, AZeroGivenBlocksNoDigit) {
    Board board;
    board[0].text = "0";
    board.computeCandidates();
    EXPECT_EQ(board[1].candidates, "123456789");
}

TEST(SudokuBoard, CellsAreNumberedRowByRow) {
    EXPECT_EQ((CellPlace{1, 1}.index()), 0);
    EXPECT_EQ((CellPlace{2, 1}.index()), 9);
    EXPECT_EQ(CellPlace::at(80), (CellPlace{9, 9}));
    // 28 is three full rows of nine plus one, hence row 4, column 2.
    EXPECT_EQ(CellPlace::at(28), (CellPlace{4, 2}));
}

TEST(SudokuBoard, ElapsedTimesKeepFiveCharacters) {
    // Decimals give way as the number grows, judged after rounding: 99.996 would become 100.00,
    // six characters, so it is written 100.0.
    const std::pair<double, const char*> cases[] = {
        {0.4213, " 0.42 Seconds"}, {12.3456, "12.35 Seconds"}, {123.456, "123.5 Seconds"},
        {99.996, "100.0 Seconds"}, {1234.5, " 1235 Seconds"},  {0, " 0.00 Seconds"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(elapsedText(seconds), text) << seconds;
}

} // namespace
} // namespace nb::puzzles
