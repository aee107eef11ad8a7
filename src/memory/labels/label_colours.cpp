/*
 * Writes label colours into the cell records, choosing the text or background field by the label
 * part, with each write made through the memory's change functions.
 */
#include "memory/labels/label_colours.h"

#include "memory/memory.h"

namespace nb::memory {

namespace {

const IntField& fieldOf(LabelPart part) {
    return part == LabelPart::Text ? cellTable.labelColour : cellTable.labelBackground;
}

} // namespace

int resetColour(LabelPart part) {
    return part == LabelPart::Text ? plainLabelColour : resetLabelBackground;
}

void setLabelColour(Memory& memory, int cell, LabelPart part, int colour) {
    // A cell that does not exist is left out before the change begins, so no backup is requested
    // for it.
    if (!memory.cells().has(cell))
        return;
    memory.change(Backup::Take, [&] { memory.cells()[cell].set(fieldOf(part), colour); });
}

void setAllLabelColours(Memory& memory, LabelPart part, int colour) {
    memory.changeEach(Backup::Take, {}, [&](Record cell) { cell.set(fieldOf(part), colour); });
}

void resetLabelColours(Memory& memory) {
    // Both fields are set in one pass, so the reset is a single change of the memory.
    memory.changeEach(Backup::Skip, {}, [](Record cell) {
        cell.set(cellTable.labelColour, plainLabelColour);
        cell.set(cellTable.labelBackground, resetLabelBackground);
    });
}

} // namespace nb::memory
