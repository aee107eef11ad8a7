#pragma once

#include "memory/operations/reach.h"
#include "platform/tables/record.h"

/// Check marks pick cells for other operations. Changing them takes no backup.
namespace nb::memory {

class Memory;

void setChecked(Memory& memory, int cell, bool checked);

/// Checks or unchecks the matching cells and leaves the others.
void setCheckedWhere(Memory& memory, const RecordFilter& matches, bool checked);

/// Checks the matching cells within reach and leaves the others.
void checkWithin(Memory& memory, Reach reach, const RecordFilter& matches);

/// Checks the matching cells within reach and unchecks every other cell of the memory.
void checkOnly(Memory& memory, Reach reach, const RecordFilter& matches);

void uncheck(Memory& memory, Reach reach);

void invertChecks(Memory& memory, Reach reach);

} // namespace nb::memory
