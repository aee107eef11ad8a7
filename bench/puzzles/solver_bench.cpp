/*
 * Times the program's sudoku solver on a puzzle of 17 givens against a minimal backtracking walk.
 * The walk fills the open cells in row order, trying digits upwards and stepping back when none
 * fits, with bit masks in place of a board. Both sides work from the same string of givens.
 */
#include "puzzles/sudoku/solver.h"
#include "ratio.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace nb::bench {
namespace {

using namespace nb::puzzles;

/// Seventeen givens that make a walk in row order try many millions of digits.
constexpr const char* hardPuzzle =
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9";

/// The least that a walk in the same order can be: masks of rows, columns and boxes, digits 1 to 9.
int bareWalk(const char* givens) {
    std::array<std::uint16_t, 9> rows{}, columns{}, boxes{};
    std::array<int, cellCount> open{};
    // The next digit to try at each open position. The extra element takes the write made after
    // the last of up to 81 open cells is filled.
    std::array<int, cellCount + 1> tried{};
    std::array<int, cellCount> digits{};
    int openCount = 0;
    // Cell 40, in the middle of the grid, gives 40 / 27 * 3 + 4 / 3 = 3 + 1 = box 4.
    const auto box = [](int cell) { return cell / 27 * 3 + cell % 9 / 3; };
    for (int cell = 0; cell < cellCount; ++cell) {
        if (givens[cell] == '.') {
            open[openCount++] = cell;
            continue;
        }
        const auto bit = std::uint16_t(1U << (givens[cell] - '0'));
        rows[cell / 9] |= bit;
        columns[cell % 9] |= bit;
        boxes[box(cell)] |= bit;
    }
    int position = 0;
    tried[0] = 1;
    while (position < openCount) {
        const int cell = open[position];
        const int used = rows[cell / 9] | columns[cell % 9] | boxes[box(cell)];
        int digit = tried[position];
        while (digit <= 9 && (used & (1 << digit)))
            ++digit;
        if (digit <= 9) {
            const auto bit = std::uint16_t(1U << digit);
            rows[cell / 9] |= bit;
            columns[cell % 9] |= bit;
            boxes[box(cell)] |= bit;
            digits[cell] = digit;
            tried[position] = digit + 1;
            tried[++position] = 1;
            continue;
        }
        // Stepping back from the first open cell means that every digit has failed there, so there
        // is no solution.
        if (position-- == 0)
            return 0;
        const int back = open[position];
        // Frees the digit placed there. `tried` already holds the digit after it, so the walk goes
        // on from that one and does not repeat itself.
        const auto keep = std::uint16_t(~(1U << digits[back]));
        rows[back / 9] &= keep;
        columns[back % 9] &= keep;
        boxes[box(back)] &= keep;
    }
    return digits[open[0]];
}

Board savedBoard(const char* givens) {
    Board board;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (givens[cell] != '.')
            board[cell] = {QString(QChar(givens[cell])), true, {}};
    }
    // Has to follow the loop, so that the candidates take account of all the givens.
    board.computeCandidates();
    return board;
}

RATIO_BENCHMARK(SudokuSolver) {
    const Board saved = savedBoard(hardPuzzle);
    Board board;
    // The board is restored before each run, because a solved one would leave the solver nothing
    // to do.
    reportRatio("solving 17 givens against a bare walk in the same order", 2,
                Timed{[&] { benchmark::DoNotOptimize(solve(board)); }, [&] { board = saved; }},
                Timed{[] { benchmark::DoNotOptimize(bareWalk(hardPuzzle)); }}, 2);
}

} // namespace
} // namespace nb::bench
