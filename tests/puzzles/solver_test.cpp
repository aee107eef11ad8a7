#include "puzzles/sudoku/solver.h"

#include <gtest/gtest.h>

namespace nb::puzzles {
namespace {

constexpr const char* puzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr const char* solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

/// A board as a save leaves it: givens locked, candidates counted for the open cells.
Board savedBoard(const char* digits) {
    Board board;
    for (int index = 0; index < cellCount; ++index) {
        if (digits[index] != '.')
            board[index] = {QString(QChar(digits[index])), true, {}};
    }
    board.computeCandidates();
    return board;
}

QString textOf(const Board& board) {
    QString text;
    for (int index = 0; index < cellCount; ++index)
        text += board[index].text.isEmpty() ? QString(".") : board[index].text;
    return text;
}

TEST(SudokuSolver, SolvesAPuzzle) {
    Board board = savedBoard(puzzle);
    EXPECT_EQ(solve(board), SolveOutcome::Solved);
    EXPECT_EQ(textOf(board), solution);
}

TEST(SudokuSolver, KeepsTheSmallestOfManySolutions) {
    Board board = savedBoard(QString(".").repeated(cellCount).toLatin1().constData());
    EXPECT_EQ(solve(board), SolveOutcome::Solved);
    EXPECT_EQ(textOf(board),
              "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
}

TEST(SudokuSolver, ADigitTypedInAnOpenCellDoesNotBlockItsOwnPlace) {
    Board board = savedBoard(puzzle);
    board[CellPlace{1, 3}].text = "1"; // a candidate, but not the solution's
    board[CellPlace{9, 1}].text = "4"; // the right digit
    EXPECT_EQ(solve(board), SolveOutcome::Solved);
    EXPECT_EQ(textOf(board), solution);
}

TEST(SudokuSolver, GoesOnFromALaterCellWithTheCellsBeforeItAsTheyStand) {
    // The first row typed in, not locked: a walk from the second row keeps it and counts its digits.
    Board board = savedBoard(puzzle);
    for (int column = 1; column <= boardSide; ++column)
        board[CellPlace{1, column}].text = QString(QChar(solution[column - 1]));
    EXPECT_EQ(solve(board, {}, boardSide), SolveOutcome::Solved);
    EXPECT_EQ(textOf(board), solution);

    // A wrong digit before the start is not walked, so nothing after it can be solved.
    Board wrong = savedBoard(puzzle);
    wrong[CellPlace{1, 3}].text = "1";
    EXPECT_EQ(solve(wrong, {}, 3), SolveOutcome::NoSolution);
    EXPECT_EQ(textOf(wrong).left(4), "531.");
}

TEST(SudokuSolver, EndsAtOnceWithoutASolution) {
    Board clash = savedBoard(("55" + QString(".").repeated(cellCount - 2)).toLatin1().constData());
    int asked = 0;
    EXPECT_EQ(solve(clash, [&](const Board&) { return ++asked, false; }), SolveOutcome::NoSolution);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(textOf(clash).left(3), "55.");

    Board unreachable = savedBoard(puzzle);
    unreachable[CellPlace{1, 3}].candidates.clear();
    EXPECT_EQ(solve(unreachable), SolveOutcome::NoSolution);

    // Givens that clash only through the open cells: the walk runs out and empties what it filled.
    Board exhausted =
        savedBoard("12.......34.......5.............................................................");
    exhausted[CellPlace{1, 3}].candidates = "6";
    exhausted[CellPlace{2, 3}].candidates = "6";
    EXPECT_EQ(solve(exhausted), SolveOutcome::NoSolution);
    EXPECT_TRUE((exhausted[CellPlace{1, 3}].text.isEmpty()));
    EXPECT_TRUE((exhausted[CellPlace{4, 1}].text.isEmpty()));
}

TEST(SudokuSolver, SingleCellsAreFilledAndLockedFirst) {
    Board board = savedBoard(puzzle);
    fillSingleCells(board);
    EXPECT_EQ((board[CellPlace{5, 5}].text), "5");
    EXPECT_TRUE((board[CellPlace{5, 5}].locked));
    EXPECT_TRUE((board[CellPlace{1, 3}].text.isEmpty()));

    Board allSingles = savedBoard(QString(solution).replace(0, 1, ".").toLatin1().constData());
    fillSingleCells(allSingles);
    EXPECT_EQ(solve(allSingles), SolveOutcome::Solved);
    EXPECT_EQ(textOf(allSingles), solution);
}

TEST(SudokuSolver, StopsWhenAskedAndLeavesTheDigitsStanding) {
    // Made to be slow for a walk in this order.
    Board board =
        savedBoard("..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9");
    QString seen;
    EXPECT_EQ(solve(board,
                    [&](const Board& now) {
                        seen = textOf(now);
                        return true;
                    }),
              SolveOutcome::Stopped);
    EXPECT_EQ(textOf(board), seen);
    EXPECT_FALSE(seen.startsWith('.'));
    EXPECT_TRUE(seen.contains('.'));
}

} // namespace
} // namespace nb::puzzles
