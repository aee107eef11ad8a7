/*
 * Converts between panel positions and cell numbers, with the memory treated as a ring.
 * `stepRound` does the wrapping in both directions, and the page methods work out the cell at
 * which another page starts.
 */
#include "memory/cells/displayed_set.h"

#include "memory/cells/cell_table.h"
#include "platform/core/error.h"

namespace nb::memory {

int DisplayedSet::cellAt(int position) const {
    if (position < 1 || position > setSize)
        throw Error("A position on the memory panel is a number from 1 to 8.", QString::number(position));
    return stepRound(first, position - 1, cellCount);
}

std::optional<int> DisplayedSet::positionOf(int cell) const {
    if (cell < 1 || cell > cellCount)
        return std::nullopt;
    // With cell 18 first of 20, cell 2 is moved by -17 steps and comes out as 5, its place in the
    // row 18, 19, 20, 1, 2.
    const int position = stepRound(cell, 1 - first, cellCount);
    return position <= setSize ? std::optional(position) : std::nullopt;
}

std::vector<int> DisplayedSet::cells() const {
    std::vector<int> shown;
    for (int position = 1; position <= setSize; ++position)
        shown.push_back(cellAt(position));
    return shown;
}

int DisplayedSet::firstOfLastPage() const {
    return cellCount - setSize + 1;
}

int DisplayedSet::firstOfPreviousPage() const {
    return first > setSize ? first - setSize : firstOfLastPage();
}

int DisplayedSet::firstOfNextPage() const {
    return first + setSize <= cellCount ? first + setSize : 1;
}

int stepRound(int cell, int steps, int cellCount) {
    // A script can empty the table; it is filled up again when that action ends.
    if (cellCount == 0)
        return 1;
    const int remainder = (cell - 1 + steps) % cellCount;
    // In C++ a remainder takes the sign of the dividend, so a step back can leave -16 of 20.
    // Adding the count gives 4, and the second remainder brings values that were not negative back
    // into range.
    return (remainder + cellCount) % cellCount + 1;
}

} // namespace nb::memory
