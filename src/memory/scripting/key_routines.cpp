/*
 * Registers the memory's named routines under one category, each with a signature, a handler and a
 * line of help. The handlers mainly turn flags into the named choices that the operations expect,
 * such as Confirm or Reach, and then call the operation. They hold references to the context and
 * the memory, so both must outlive the registered routines.
 */
#include "calc/engine/calculator.h"
#include "memory/commands.h"
#include "memory/operations/arranging.h"
#include "memory/operations/check_marks.h"
#include "memory/operations/transfers.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/routines.h"
#include "platform/desktop/desktop.h"
#include "platform/script/formula.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

void clearNamed(Context& context, Memory& memory, const QString& which, Confirm confirm) {
    // Accepts the whole word or its first letter, in any case and with blanks around it: "checked"
    // and " c " both mean CHECKED. Anything between, such as "che", matches nothing, and then no
    // cell is cleared.
    const auto names = [name = which.trimmed().toUpper()](const QString& word) {
        return name == word || name == word.left(1);
    };
    if (names("ALL"))
        clearAll(context, memory, confirm);
    else if (names("CHECKED"))
        clearChecked(context, memory, confirm);
    else if (names("UNCHECKED"))
        clearUnchecked(context, memory, confirm);
}

void addMarkingRoutines(Context& context, Memory& memory) {
    const auto routines = context.routines.category(routineCategory);
    routines.add(
        "CalcCheckMem(position, checked)",
        [&](const Value& position, bool checked) {
            setChecked(memory, cellShownAt(memory, position), checked);
        },
        "Checks or unchecks the cell at a position (1 to 8) of the memory panel.");
    routines.add(
        "CalcCheckMemWithCondition(condition, thisSetOnly)",
        [&](const QString& text, bool thisSetOnly) {
            // Upper case comes first so that "memval" is found however it is written: "MemVal >
            // 100" becomes "memoryn > 100". The rest of the condition stays in upper case,
            // including any text in quotes.
            const Condition condition(context.interpreter, text.toUpper().replace("MEMVAL", "memoryn"));
            checkOnly(memory, displayedIf(thisSetOnly), condition);
        },
        "Leaves exactly the cells checked that meet a condition such as \"memval > 100\".");
    routines.add(
        "CalcCheckNZ(thisSetOnly)",
        [&](bool thisSetOnly) {
            checkOnly(memory, displayedIf(thisSetOnly), memory.cellsOf(Domain::NonZero));
        },
        "Leaves exactly the cells checked that hold a value.");
    routines.add(
        "CalcClrMem(which, confirm)",
        [&](const QString& which, bool confirm) {
            clearNamed(context, memory, which, confirm ? Confirm::Ask : Confirm::Skip);
        },
        "Clears ALL, the CHECKED or the UNCHECKED cells.");
    routines.add(
        "CalcClrChecked(thisSetOnly)",
        [&](bool thisSetOnly) {
            // Clearing the set on show asks no question, whereas clearing all checked cells does.
            if (thisSetOnly)
                clear(memory, Clearing::CheckedDisplayed);
            else
                clearChecked(context, memory, Confirm::Ask);
        },
        "Clears the checked cells on show, or after a question all checked cells.");
}

} // namespace

void addKeyRoutines(Context& context, Memory& memory) {
    addMarkingRoutines(context, memory);

    const auto routines = context.routines.category(routineCategory);
    routines.add(
        "CalcToMem()",
        [&] {
            // An active 0 does nothing here, while a left click on the key "Mem >>" would then
            // clear the first filled cell.
            if (memory.calculator().value() != 0)
                storeActiveValue(memory);
        },
        "Stores the active value in the first empty cell.");
    routines.add(
        "CalcMemCompress()", [&] { compress(memory); }, "Removes the empty cells.");
    routines.add(
        "CalcMemSort(ascending)", [&](bool ascending) { sortCells(memory, ascendingIf(ascending)); },
        "Sorts the cells by value.");
    routines.add(
        "CalcMemRenumberLabels()", [&] { renumberLabels(memory); }, "Makes each cell's label its number.");
    routines.add(
        "CalcMemRandomize(thisSetOnly)",
        [&](bool thisSetOnly) {
            // Whole cells are shuffled, so labels travel with their values.
            shuffle(memory, context.desktop.random, displayedIf(thisSetOnly), Shuffled::WholeCells);
        },
        "Shuffles all cells, or those on show.");
    // Moves the view by one cell and leaves the contents in place, unlike "ScrollMemory", which
    // rotates the contents themselves.
    routines.add(
        "CalcMemScroll(up)", [&](bool up) { memory.scroll(up ? 1 : -1); },
        "Scrolls the memory panel by one cell.");
    routines.add(
        "ScrollMemory(direction, noBackup)",
        [&](const Value& direction, bool noBackup) {
            // The direction may be a flag or a number: true or any number above 0 means up, and
            // false, 0 or a negative number means down.
            const bool up = direction.isFlag() ? direction.flag() : direction.number() > 0;
            rotate(memory, up ? Rotation::Up : Rotation::Down, backupUnless(noBackup));
        },
        "Rotates the cells' contents up or down by one cell.");
}

} // namespace nb::memory
