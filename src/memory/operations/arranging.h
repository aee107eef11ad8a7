#pragma once

#include "memory/memory.h"
#include "memory/operations/reach.h"

namespace nb {
class Random;
}

/// Operations that change which cell stands where, or how many there are.
namespace nb::memory {

/// The most cells that the user can ask for. Transfers may go beyond it.
inline constexpr int largestRequestedCount = 99'999;

enum class SortOrder { Ascending, Descending };

/// Up takes cell 1 to the end; down brings the last cell to the front.
enum class Rotation { Up, Down };

/// What changes places in a shuffle.
enum class Shuffled { WholeCells, ValuesOnly };

/// The rotation for a turn of the wheel: up for a positive direction.
constexpr Rotation rotationOf(double direction) {
    return direction > 0 ? Rotation::Up : Rotation::Down;
}

/// Cuts the memory down, or adds empty cells, and shows its top.
void setCellCount(Memory& memory, int count);

/// Sorts whole cells by value, stably, with the empty ones last.
void sortCells(Memory& memory, SortOrder order);

/// Whether compressing would change anything.
bool canCompress(const Memory& memory);
/// Removes the empty cells.
void compress(Memory& memory, Backup backup = Backup::Take);

/// Whether there are repeated values that are worth removing.
bool hasDuplicates(const Memory& memory);
/// Keeps only the first cell of each value, 0 included.
void removeDuplicates(Memory& memory);

/// Moves every cell by one place.
void rotate(Memory& memory, Rotation rotation, Backup backup = Backup::Take);

/// Exchanges each cell with one that is drawn from the whole reach.
void shuffle(Memory& memory, Random& random, Reach reach, Shuffled what, Backup backup = Backup::Take);

/// Whether the two cells that the settings name for swapping exist and differ.
bool canSwapChosenCells(const Memory& memory);
/// Exchanges the values of those two cells, and their labels if the settings say so.
void swapChosenCells(Memory& memory);

} // namespace nb::memory
