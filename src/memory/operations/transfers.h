#pragma once

#include <QString>

/// Moving values between the calculator's active level and the memory.
namespace nb::memory {

class Memory;

/// Makes the calculator's next digit start a new entry.
void endEntry(Memory& memory);

/// Stores a value in a cell, after a backup. Label and check mark stay.
void storeInCell(Memory& memory, int cell, double value);

/// Stores a value with the text that it came with, and makes the next digit start a new entry.
/// The caller decides on the backup.
void storeWithText(Memory& memory, int cell, double value, const QString& text);

/// Stores a value that was dropped on a cell's box, after one backup.
void storeDropped(Memory& memory, int cell, double value, const QString& text);

/// Shows a group of eight and stores a value at a position of it, after a backup, with a label unless
/// that is blank. Nothing happens when there is no such cell.
void storeInSet(Memory& memory, int set, int position, double value, const QString& label);

/// Stores a computed value without a backup and unchecks the cell.
void storeResult(Memory& memory, int cell, double value);

/// Stores the active value in the first empty cell, without a backup.
void storeActiveValue(Memory& memory);

/// Stores the active level in the selected cell, without a backup.
void storeInSelected(Memory& memory);

/// Makes a cell's value the active one and writes that on the tape under the cell's label.
void recallCell(Memory& memory, int cell);

/// Makes the selected cell's value the active one and writes that on the tape under its number.
void recallSelected(Memory& memory);

/// Makes the active level and the selected cell change values.
void swapWithSelected(Memory& memory);

} // namespace nb::memory
