#pragma once

#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/operations/clearing.h"
#include "platform/core/value.h"

#include <optional>

namespace nb {
class Interpreter;
}

/// Reading what scripts pass to the memory's routines and members.
namespace nb::memory {

// The choices that flags stand for.

constexpr Backup backupUnless(bool noBackup) {
    return noBackup ? Backup::Skip : Backup::Take;
}

constexpr SortOrder ascendingIf(bool ascending) {
    return ascending ? SortOrder::Ascending : SortOrder::Descending;
}

constexpr Shuffled valuesIf(bool valuesOnly) {
    return valuesOnly ? Shuffled::ValuesOnly : Shuffled::WholeCells;
}

constexpr Reach displayedIf(bool displayedOnly) {
    return displayedOnly ? Reach::Displayed : Reach::Whole;
}

constexpr LabelAfterClearing labelResetIf(bool reset) {
    return reset ? LabelAfterClearing::Reset : LabelAfterClearing::Kept;
}

/// The whole number in a number or in a text.
int wholeNumberIn(const Value& value);

/// The number in a value, or nothing for any other kind.
std::optional<double> numberIn(const Value& value);

/// The cell shown at a position that is given as a number or as a text.
int cellShownAt(const Memory& memory, const Value& position);

/// The cell that a running condition is testing, or else the table's current record.
int currentCell(const Memory& memory, const Interpreter& interpreter);

} // namespace nb::memory
