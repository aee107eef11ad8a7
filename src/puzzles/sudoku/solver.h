#pragma once

#include "puzzles/sudoku/board.h"

#include <functional>

namespace nb::puzzles {

enum class SolveOutcome { Solved, NoSolution, Stopped };

/// Asked now and then while the walk runs, with the board as it stands; true stops the walk.
using SolveProgress = std::function<bool(const Board&)>;

/// Fills every open cell whose candidate list has one digit with that digit, and locks it.
void fillSingleCells(Board& board);

/// Solves the board by a depth-first walk over the cells that are not locked, row by row, trying
/// each cell's candidates in their order. So the solution found is the first in that order.
///
/// Open cells are emptied first, since a digit typed into one would otherwise block its own
/// place. Locked cells that clash, or an open cell without candidates, end it at once. When no
/// solution exists the open cells end empty; when it is stopped they keep what stands in them.
///
/// A walk that goes on from a later cell (`firstIndex`, from 0) leaves the cells before it as they
/// stand, and their digits count as placed.
SolveOutcome solve(Board& board, const SolveProgress& progress = {}, int firstIndex = 0);

/// The time of a solve as the window shows it: right-aligned in five characters, with two decimals
/// or as many as fit, and " Seconds".
QString elapsedText(double seconds);

} // namespace nb::puzzles
