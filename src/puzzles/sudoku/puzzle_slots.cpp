#include "puzzles/sudoku/puzzle_slots.h"

#include "platform/tables/table.h"
#include "puzzles/sudoku/puzzle_tables.h"

#include <set>

namespace nb::puzzles {

bool holdsPuzzle(Table& cells, int slot) {
    return cells.find(puzzleTable.slot, slot).has_value();
}

void storePuzzle(Table& cells, int slot, const Board& board) {
    Board counted = board;
    counted.computeCandidates();
    for (int index = 0; index < cellCount; ++index) {
        const CellPlace place = CellPlace::at(index);
        const BoardCell& cell = counted[index];
        cells.append({{puzzleTable.row, place.row},
                      {puzzleTable.column, place.column},
                      {puzzleTable.slot, slot},
                      {puzzleTable.digit, cell.text},
                      {puzzleTable.candidates, cell.text.isEmpty() ? cell.candidates : QString()}});
    }
}

void removePuzzle(Table& cells, int slot) {
    cells.removeIf([slot](Record cell) { return cell[puzzleTable.slot] == slot; });
}

std::vector<StoredCell> storedCells(Table& cells, int slot) {
    std::vector<StoredCell> found;
    const auto onBoard = [](int line) { return line >= 1 && line <= boardSide; };
    for (Record cell : cells) {
        const CellPlace place{cell[puzzleTable.row], cell[puzzleTable.column]};
        if (cell[puzzleTable.slot] == slot && onBoard(place.row) && onBoard(place.column))
            found.push_back(
                {place, cell[puzzleTable.digit].trimmed(), cell[puzzleTable.candidates].trimmed()});
    }
    return found;
}

std::optional<int> firstFreeSlot(Table& cells, int slotCount) {
    const std::vector<int> used = cells.column(puzzleTable.slot);
    const std::set<int> taken(used.begin(), used.end());
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!taken.contains(slot))
            return slot;
    }
    return std::nullopt;
}

} // namespace nb::puzzles
