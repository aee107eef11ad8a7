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

/// The rows of a slot in their order, leaving out any whose place is off the board.
std::vector<StoredCell> storedCells(Table& cells, int slot);

/// The lowest of the slots 1 to `slotCount` that holds no puzzle; none when all do.
std::optional<int> firstFreeSlot(Table& cells, int slotCount);

} // namespace nb::puzzles
