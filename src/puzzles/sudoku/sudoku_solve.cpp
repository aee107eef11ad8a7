// The "Solve" key of the sudoku window: the walk shown on the board as it goes.

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/long_work.h"
#include "platform/ui/prompts/prompts.h"
#include "puzzles/sudoku/solver.h"
#include "puzzles/sudoku/sudoku_sounds.h"
#include "puzzles/sudoku/sudoku_window.h"

#include <QElapsedTimer>

namespace nb::puzzles {
namespace {

/// About thirty pictures a second: enough to watch the walk, and little of its time.
constexpr int frameMs = 33;
constexpr double pauseSeconds = 1.5;

} // namespace

void SudokuWindow::solvePuzzle() {
    status_.setCaption("Solving...");
    Clock& clock = context().desktop.clock;
    // Read before the single cells are filled, so the time shown covers them too.
    const Milliseconds start = clock.elapsed();
    cells_.fillSingles();

    // Copied after fillSingles, so the walk finds those digits locked and passes over them.
    Board board = cells_.board();
    LongWork work({.patienceMs = 0, .repaintMs = frameMs});
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    const SolveOutcome outcome = solve(board, [&](const Board& now) {
        // The stop request is looked at only once a frame, so a stop takes effect at the first
        // call after the 33 ms are over.
        if (!sinceFrame.hasExpired(frameMs))
            return false;
        sinceFrame.start();
        cells_.show(now);
        return work.isStopped();
    });
    // The last frame may lag behind the walk, so the final board is shown again.
    cells_.show(board);
    if (outcome == SolveOutcome::Stopped)
        return;

    const double seconds = std::chrono::duration<double>(clock.elapsed() - start).count();
    status_.setCaption(elapsedText(seconds));
    playSound(sounds::solved);
    context().prompts.waitMessage(outcome == SolveOutcome::Solved ? "Solved in" + elapsedText(seconds)
                                                                  : QString("No solution"),
                                  pauseSeconds);
    // showHint answers only while this caption begins with C, so a solved board opens the hints
    // and "No Solution" doesn't.
    status_.setCaption(outcome == SolveOutcome::Solved ? "Complete" : "No Solution");
    solve_.setEnabled(false);
}

void SudokuWindow::walkOnFrom(int row, int column) {
    if (row < 1 || row > boardSide || column < 0 || column > boardSide)
        throw Error("A walk goes on from a row from 1 to 9 and a column from 0 to 9.",
                    QString::number(row) + ", " + QString::number(column));
    Board board = cells_.board();
    LongWork work({.patienceMs = 0, .repaintMs = frameMs});
    // The walk starts at the cell after the named one: (1, 0) gives index 0 and (1, 9) gives 9,
    // the first cell of row 2.
    solve(
        board, [&](const Board&) { return work.isStopped(); }, (row - 1) * boardSide + column);
    cells_.show(board);
}

} // namespace nb::puzzles
