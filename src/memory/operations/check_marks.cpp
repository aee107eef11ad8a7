/*
 * Sets, clears and inverts check marks through changes that skip the backup. A reach becomes a
 * filter by way of its domain, and checkWithin joins that filter with the caller's.
 */
#include "memory/operations/check_marks.h"

#include "memory/memory.h"

namespace nb::memory {

void setChecked(Memory& memory, int cell, bool checked) {
    memory.change(Backup::Skip, [&] { memory.cells()[cell].set(cellTable.checked, checked); });
}

void setCheckedWhere(Memory& memory, const RecordFilter& matches, bool checked) {
    memory.changeEach(Backup::Skip, matches, [&](Record cell) { cell.set(cellTable.checked, checked); });
}

void checkWithin(Memory& memory, Reach reach, const RecordFilter& matches) {
    setCheckedWhere(memory, both(memory.cellsOf(domainOf(reach)), matches), true);
}

void checkOnly(Memory& memory, Reach reach, const RecordFilter& matches) {
    memory.change(Backup::Skip, [&] {
        // Unchecking comes first, or it would wipe the new marks. The filter runs afterwards, so
        // one that tests a cell's own mark finds it cleared.
        uncheck(memory, Reach::Whole);
        checkWithin(memory, reach, matches);
    });
}

void uncheck(Memory& memory, Reach reach) {
    setCheckedWhere(memory, memory.cellsOf(domainOf(reach)), false);
}

void invertChecks(Memory& memory, Reach reach) {
    memory.changeEach(Backup::Skip, memory.cellsOf(domainOf(reach)),
                      [](Record cell) { cell.set(cellTable.checked, !cell[cellTable.checked]); });
}

} // namespace nb::memory
