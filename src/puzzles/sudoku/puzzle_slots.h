#pragma once

#include "puzzles/sudoku/board.h"

#include <optional>
#include <vector>

namespace nb {
class Table;
}

namespace nb::puzzles {

/// One stored cell of a puzzle.
struct StoredCell {
    CellPlace place;
    QString digit;
    QString candidates;
};

bool holdsPuzzle(Table& cells, int slot);

/// Appends the board's 81 rows to the slot: a filled cell as a given, an empty one with the
/// candidates that the board leaves it.
void storePuzzle(Table& cells, int slot, const Board& board);

void removePuzzle(Table& cells, int slot);

/// A slot as read from its rows, made whole where that needs no guess.
struct StoredPuzzle {
    /// The 81 cells in their order. A place that has lost its row is an open cell, a row that repeats
    /// a place or lies off the board is left out, and candidates that are not digits are dropped.
    std::vector<StoredCell> cells;
    int lostCells = 0;
    /// A stored digit that is not one; the puzzle cannot be used, for no given can be guessed.
    QString badDigit;
};

StoredPuzzle storedPuzzle(Table& cells, int slot);

/// Writes the slot's rows afresh from its cells, in their order.
void rewritePuzzle(Table& cells, int slot, const std::vector<StoredCell>& stored);

/// The lowest of the slots 1 to `slotCount` that holds no puzzle; none when all do.
std::optional<int> firstFreeSlot(Table& cells, int slotCount);

} // namespace nb::puzzles
