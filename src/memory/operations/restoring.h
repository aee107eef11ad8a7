#pragma once

#include <QDateTime>

/// Going back to a backup. A copy that does not exist changes nothing.
namespace nb::memory {

class Memory;

/// Replaces the memory by a generation. What is replaced is not kept.
void restoreBackup(Memory& memory, int generation);

/// Exchanges the memory with the newest backup, so that doing it again undoes it.
void undoLatestChange(Memory& memory);

/// Takes the frozen copy and notes when.
void freeze(Memory& memory, const QDateTime& now);

/// Replaces the memory by the frozen copy, after a rolling backup.
void restoreFrozen(Memory& memory);

} // namespace nb::memory
