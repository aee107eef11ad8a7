/*
 * Empties cells and resets labels. clear and clearWhere go through asClearing, which asks for the
 * backup, runs the work and reformats; apply picks the work that belongs to a code. The helpers
 * below it ask for no backup of their own, since the surrounding change covers the whole clearing.
 * The functions for one cell and for labels open their own changes.
 */
#include "memory/operations/clearing.h"

#include "memory/operations/check_marks.h"

namespace nb::memory {

namespace {

/// A clearing loses so much that even the backup which a freeze would spare is taken.
void asClearing(Memory& memory, const std::function<void()>& work) {
    // This must come before the change, which is where the backup is asked for.
    memory.backups().setSkipsNext(false);
    memory.change(Backup::Take, [&] {
        work();
        memory.reformat();
    });
}

void emptyCells(Memory& memory, const RecordFilter& matches) {
    // Value and text go; label, note, script and check mark stay.
    memory.changeEach(Backup::Skip, matches, [](Record cell) { setValue(cell, 0, {}); });
}

void cutToEight(Memory& memory) {
    memory.cells().resize(setSize);
    // The selected cell may have been among those removed, for instance cell 12, so the selection
    // returns to cell 1.
    memory.select(1);
}

void clearEverything(Memory& memory) {
    cutToEight(memory);
    memory.showFrom(1);
    for (Record cell : memory.cells()) {
        // The label's text is not in this list and so survives, while its colours go back to those
        // of a new cell.
        cell.set({{cellTable.value, 0},
                  {cellTable.checked, false},
                  {cellTable.labelColour, plainLabelColour},
                  {cellTable.labelBackground, newLabelBackground},
                  {cellTable.note, QString()},
                  {cellTable.script, QString()}});
    }
}

void keepDisplayed(Memory& memory) {
    memory.cells().keep(memory.displayed().cells());
    // Labels are reset after keep has given the cells their new numbers. If cells 17 to 24 were on
    // show, they are now 1 to 8 and are labelled so.
    for (Record cell : memory.cells())
        resetLabel(cell);
    memory.select(1);
    memory.showFrom(1);
}

void apply(Memory& memory, Clearing clearing) {
    const RecordFilter checked = memory.cellsOf(Domain::Checked);
    const RecordFilter unchecked = memory.cellsOf(Domain::Unchecked);
    const RecordFilter displayed = memory.cellsOf(Domain::Displayed);

    switch (clearing) {
    case Clearing::Everything: return clearEverything(memory);
    case Clearing::Checked: return emptyCells(memory, checked);
    case Clearing::Unchecked: return emptyCells(memory, unchecked);
    case Clearing::BeyondEighth: return cutToEight(memory);
    case Clearing::CheckedDisplayed: return emptyCells(memory, both(checked, displayed));
    case Clearing::UncheckedDisplayed: return emptyCells(memory, both(unchecked, displayed));
    case Clearing::Undisplayed: return keepDisplayed(memory);
    case Clearing::Displayed:
        // emptyCells leaves check marks alone, so they are removed in a second step.
        emptyCells(memory, displayed);
        uncheck(memory, Reach::Displayed);
        return;
    case Clearing::ValuesAndNotes:
        for (Record cell : memory.cells())
            cell.set({{cellTable.value, 0}, {cellTable.note, QString()}});
        return;
    }
}

} // namespace

void clear(Memory& memory, Clearing clearing) {
    asClearing(memory, [&] { apply(memory, clearing); });
}

void clearWhere(Memory& memory, const RecordFilter& matches) {
    asClearing(memory, [&] { emptyCells(memory, matches); });
}

void clearCell(Memory& memory, int cell, LabelAfterClearing label) {
    // Settled once, before the write, so that backup and highlight follow the same answer.
    const bool isOnShow = memory.displayed().contains(cell);
    memory.change(isOnShow ? Backup::Take : Backup::Skip, [&] {
        memory.write(cell, 0);
        if (label == LabelAfterClearing::Reset)
            resetLabel(memory.cells()[cell]);
        if (isOnShow)
            memory.highlight(cell);
    });
}

bool clearFirstFilled(Memory& memory) {
    const std::optional<int> cell = memory.cells().firstFilled();
    // Leaving before the change means that a memory without values causes no backup.
    if (!cell)
        return false;
    memory.change(Backup::Take, [&] {
        memory.write(*cell, 0);
        memory.highlight(*cell);
    });
    return true;
}

void blankLabels(Memory& memory) {
    // The empty filter stands for all cells.
    memory.changeEach(Backup::Skip, {}, [](Record cell) { cell.set(cellTable.label, QString()); });
}

void renumberLabels(Memory& memory, Backup backup) {
    memory.change(backup, [&] {
        // Numbers must be put right first, because resetLabel makes the label from the cell's
        // number.
        memory.cells().renumber();
        for (Record cell : memory.cells()) {
            resetLabel(cell);
            cell.set({{cellTable.labelColour, plainLabelColour},
                      {cellTable.labelBackground, resetLabelBackground}});
        }
        memory.reformat();
    });
}

void renumberDisplayedLabels(Memory& memory, Backup backup) {
    memory.changeEach(backup, memory.cellsOf(Domain::Displayed), resetLabel);
}

} // namespace nb::memory
