#pragma once

#include <QString>

#include <array>

namespace nb::puzzles {

inline constexpr int boardSide = 9;
inline constexpr int cellCount = boardSide * boardSide;

/// A cell by row and column, both from 1.
struct CellPlace {
    int row = 1;
    int column = 1;

    /// From 0, row by row: the cell `Text1` is 0.
    int index() const { return (row - 1) * boardSide + column - 1; }
    static CellPlace at(int index) { return {index / boardSide + 1, index % boardSide + 1}; }
    bool operator==(const CellPlace&) const = default;
};

/// What the sudoku window knows of one cell.
struct BoardCell {
    /// Empty or one digit.
    QString text;
    /// Set for a given, and for a single-candidate cell once a solve has filled it: the walk skips it.
    bool locked = false;
    /// The digits that the givens left the cell at the last save, ascending and run together.
    QString candidates;
};

/// The 81 cells of a sudoku board, with the rule for where a digit may stand.
class Board {
public:
    BoardCell& operator[](CellPlace place) { return cells_[place.index()]; }
    const BoardCell& operator[](CellPlace place) const { return cells_[place.index()]; }
    BoardCell& operator[](int index) { return cells_[index]; }
    const BoardCell& operator[](int index) const { return cells_[index]; }

    /// Whether `digit` may stand in the cell: no cell of its row, its column or its box, the cell
    /// itself included, holds that text.
    bool mayPlace(CellPlace place, const QString& digit) const;
    /// Whether no cell of the row, or of the column, holds exactly that text.
    bool rowLacks(int row, const QString& digit) const;
    bool columnLacks(int column, const QString& digit) const;
    /// The digits 1 to 9 that may stand in the cell on the board as it is.
    QString possibleDigits(CellPlace place) const;
    /// Gives every open cell its possible digits, all worked out on the board before any changes.
    void computeCandidates();

private:
    std::array<BoardCell, cellCount> cells_;
};

/// The candidate list as the user reads it: "1, 4, 7".
QString listedDigits(const QString& digits);

} // namespace nb::puzzles
