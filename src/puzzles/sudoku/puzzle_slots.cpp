/*
 * Keeps puzzles as table rows, one for each cell of a slot, and reads them back in board order
 * whatever order the rows have. storePuzzle() just appends, so the slot must be empty before it;
 * rewritePuzzle() removes the old rows itself. storedPuzzle() mends a damaged slot in its result
 * and leaves the table as it is, and rewritePuzzle() can then write the mended cells back.
 */
#include "puzzles/sudoku/puzzle_slots.h"

#include "platform/tables/table.h"
#include "puzzles/sudoku/puzzle_tables.h"

#include <set>

namespace nb::puzzles {

namespace {

/// What a cell accepts; 0 blocks no digit.
bool isGiven(const QString& digit) {
    return digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9';
}

QString digitsOnly(const QString& candidates) {
    QString digits;
    for (const QChar character : candidates) {
        // Repeats go too, and the order is kept, not sorted: "4, 1, 4" becomes "41".
        if (character >= '1' && character <= '9' && !digits.contains(character))
            digits += character;
    }
    return digits;
}

void appendCell(Table& cells, int slot, const StoredCell& cell) {
    cells.append({{puzzleTable.row, cell.place.row},
                  {puzzleTable.column, cell.place.column},
                  {puzzleTable.slot, slot},
                  {puzzleTable.digit, cell.digit},
                  {puzzleTable.candidates, cell.candidates}});
}

} // namespace

bool holdsPuzzle(Table& cells, int slot) {
    return cells.find(puzzleTable.slot, slot).has_value();
}

void storePuzzle(Table& cells, int slot, const Board& board) {
    // The candidates are worked out on a copy, so the caller's board keeps the lists it had.
    Board counted = board;
    counted.computeCandidates();
    for (int index = 0; index < cellCount; ++index) {
        const CellPlace place = CellPlace::at(index);
        const BoardCell& cell = counted[index];
        appendCell(cells, slot, {place, cell.text, cell.text.isEmpty() ? cell.candidates : QString()});
    }
}

void removePuzzle(Table& cells, int slot) {
    cells.removeIf([slot](Record cell) { return cell[puzzleTable.slot] == slot; });
}

StoredPuzzle storedPuzzle(Table& cells, int slot) {
    std::vector<std::optional<StoredCell>> places(cellCount);
    StoredPuzzle puzzle;
    const auto onBoard = [](int line) { return line >= 1 && line <= boardSide; };
    for (Record cell : cells) {
        const CellPlace place{cell[puzzleTable.row], cell[puzzleTable.column]};
        // The range tests must come before the index is used: row 1, column 10 would give index 9,
        // which belongs to row 2, column 1. Of several rows for one place, the first one read
        // counts.
        if (cell[puzzleTable.slot] != slot || !onBoard(place.row) || !onBoard(place.column) ||
            places[place.index()])
            continue;
        const QString digit = cell[puzzleTable.digit].trimmed();
        // The first bad digit is reported, but the cell still enters the list with its text, so a
        // caller has to look at badDigit before using the cells.
        if (!digit.isEmpty() && !isGiven(digit) && puzzle.badDigit.isEmpty())
            puzzle.badDigit = digit;
        places[place.index()] = StoredCell{place, digit, digitsOnly(cell[puzzleTable.candidates].trimmed())};
    }
    for (int index = 0; index < cellCount; ++index) {
        if (!places[index])
            ++puzzle.lostCells;
        puzzle.cells.push_back(places[index].value_or(StoredCell{CellPlace::at(index), {}, {}}));
    }
    return puzzle;
}

void rewritePuzzle(Table& cells, int slot, const std::vector<StoredCell>& stored) {
    // Without this the slot would hold two rows for a place, and storedPuzzle() would take
    // whichever it read first.
    removePuzzle(cells, slot);
    for (const StoredCell& cell : stored)
        appendCell(cells, slot, cell);
}

std::optional<int> firstFreeSlot(Table& cells, int slotCount) {
    // One row is enough to make a slot taken, even a row that lies off the board. With slots 1, 2
    // and 4 in use, the answer is 3.
    const std::vector<int> used = cells.column(puzzleTable.slot);
    const std::set<int> taken(used.begin(), used.end());
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!taken.contains(slot))
            return slot;
    }
    return std::nullopt;
}

} // namespace nb::puzzles
