#pragma once

#include "memory/memory.h"

/// Emptying cells and putting their labels back.
namespace nb::memory {

/// The ways of clearing many cells. The numbers are the codes of scripts.
enum class Clearing {
    Everything = 0, ///< Eight bare cells are left; only their labels' texts stay.
    Checked = 1,
    Unchecked = 2,
    BeyondEighth = 4, ///< Cells after the eighth are removed.
    Displayed = 5,    ///< Values and check marks of the cells on show.
    CheckedDisplayed = 6,
    UncheckedDisplayed = 7,
    Undisplayed = 11,    ///< Only the cells on show are left, labelled 1 to 8.
    ValuesAndNotes = 12, ///< The number of cells stays.
};

/// Whether clearing one cell also makes its number its label.
enum class LabelAfterClearing { Kept, Reset };

/// Clears after a backup that is never skipped. An unknown code only takes the backup.
void clear(Memory& memory, Clearing clearing);

/// Empties the matching cells after such a backup. When `matches` fails, earlier cells stay empty.
void clearWhere(Memory& memory, const RecordFilter& matches);

/// Empties one cell. Only a cell on show is backed up first and highlighted.
void clearCell(Memory& memory, int cell, LabelAfterClearing label = LabelAfterClearing::Kept);

/// Empties the first cell that holds a value, after a backup, and tells whether there was one.
bool clearFirstFilled(Memory& memory);

/// Empties every label, without a backup.
void blankLabels(Memory& memory);

/// Makes every label its cell's number, in the plain colours.
void renumberLabels(Memory& memory, Backup backup = Backup::Take);

/// Makes the labels on show their cells' numbers; the colours stay.
void renumberDisplayedLabels(Memory& memory, Backup backup = Backup::Take);

} // namespace nb::memory
