#pragma once

#include <optional>
#include <vector>

namespace nb::memory {

/// The eight cells on show. They start at any cell and wrap from the last cell to cell 1, so a
/// position (1 to 8) is not a cell number.
struct DisplayedSet {
    int first;     ///< The cell at position 1.
    int cellCount; ///< The cells in the whole memory.

    /// The cell shown at a position; an error for a position outside 1 to 8.
    int cellAt(int position) const;
    /// The position at which a cell is shown, if it is.
    std::optional<int> positionOf(int cell) const;
    bool contains(int cell) const { return positionOf(cell).has_value(); }
    /// The cells in the order of their positions.
    std::vector<int> cells() const;

    /// The first cell of the last eight.
    int firstOfLastPage() const;
    /// The first cell eight further back, which goes round to the last eight.
    int firstOfPreviousPage() const;
    /// The first cell eight further on, which goes round to cell 1.
    int firstOfNextPage() const;
};

/// The cell that lies some steps after another, or before it, going round the ends of the memory.
int stepRound(int cell, int steps, int cellCount);

} // namespace nb::memory
