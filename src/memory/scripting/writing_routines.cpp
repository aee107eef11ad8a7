/*
 * Registers the script routines that store values, extend, clear and rearrange the memory, and
 * move cells by way of holding rows. Small helpers check the cell or set numbers first and then
 * call the shared memory operations. Where Backup::Skip is passed, the change takes no backup, so
 * a script that needs one has to ask for it separately. The two holding rows keep their contents
 * between calls, apart from the memory itself.
 */
#include "memory/operations/arranging.h"
#include "memory/operations/clearing.h"
#include "memory/operations/transfers.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/routines.h"
#include "memory/settings.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::memory {

namespace {

// With sets of eight cells this makes 792 the last cell that ValToMemLoc can reach.
constexpr int highestAddressedSet = 99;

// Shared by ValToMem and ValToMemLoc. A set above the limit is ignored without a message.
void storeAddressed(Memory& memory, double value, const QString& label, int set, int position) {
    if (set <= highestAddressedSet)
        storeInSet(memory, set, position, value, label);
}

// The number is rounded before it is used, so 2.6 addresses cell 3. Unlike storeAddressed it tells
// the user about a missing cell, and it returns 0 so that the script can notice too.
int storeChecked(Context& context, Memory& memory, double value, double number) {
    const int cell = clampedInt(roundTo(number));
    if (memory.cells().has(cell)) {
        storeResult(memory, cell, value);
        return cell;
    }
    constexpr int seconds = 3;
    context.prompts.notice(
        QString(R"(Memory Value is outside valid range of "1" to "%1")").arg(memory.count()), seconds);
    return 0;
}

// Without extend this only answers the question: 20 required of 8 cells gives false. With extend
// the memory grows to 20 first and the answer is true.
bool ensureCells(Memory& memory, int required, bool extend) {
    // Checked before the change begins, so a refused request leaves the memory untouched.
    if (extend && required > mostCellsAtOnce)
        throw Error("The memory cannot be extended that far.", QString::number(required));
    if (extend)
        memory.change(Backup::Skip, [&] { memory.cells().growTo(required, NewLabel::Blank); });
    return required <= memory.count();
}

int shuffleSet(Memory& memory, Random& random, int set) {
    // Set 0 stands for the whole memory. With 20 cells in sets of eight the last set is 3, so 3 is
    // accepted and 4 gives 0.
    if (set < 0 || set > setOfCell(memory.count()))
        return 0;
    // The shuffle can be limited only to the displayed set, so the wanted set has to be shown
    // first.
    if (set > 0)
        memory.showFrom(firstCellOfSet(set));
    shuffle(memory, random, displayedIf(set > 0), Shuffled::WholeCells);
    return 1;
}

void addStoringRoutines(Context& context, Memory& memory) {
    const auto routines = context.routines.category(routineCategory);
    routines.add(
        "ValToMem(value, label, position, set)",
        [&](double value, const QString& label, std::optional<int> position, std::optional<int> set) {
            // An omitted position or set counts as 1, so a bare value goes to the first cell.
            storeAddressed(memory, value, label, set.value_or(1), position.value_or(1));
        },
        "Stores a value at a position (1 to 8) of a memory set (1 to 99).");
    routines.add(
        "ValToMemLoc(value, label, cell)",
        [&](double value, const QString& label, std::optional<int> given) {
            // Cells count from 1, hence the shift around the remainder: with sets of eight, cell 8
            // is position 8 of set 1 and cell 10 is position 2 of set 2. Numbers below 1 are
            // ignored.
            if (const int cell = given.value_or(1); cell >= 1)
                storeAddressed(memory, value, label, setOfCell(cell), (cell - 1) % setSize + 1);
        },
        "Stores a value in a cell (1 to 792) and shows its memory set.");
    routines.add(
        "XValToMem(value, cell)",
        [&](double value, double cell) { return storeChecked(context, memory, value, cell); },
        "Stores a value in any cell, without a backup, and gives the cell's number.");
    routines.add(
        "ClearAllMem(noRenumber)",
        [&](bool noRenumber) {
            clear(memory, Clearing::Everything);
            // Drops a number left in the result slot, so that runStoredScript does not write it
            // into a cell after the script has cleared the memory. A result set later in the
            // script still counts.
            memory.scriptResult = false;
            if (!noRenumber)
                renumberLabels(memory, Backup::Skip);
            return 0;
        },
        "Clears the memory back to eight empty cells.");
    routines.add(
        "AddCellToMemIfNeeded(required, extend)",
        [&](int required, bool extend) { return ensureCells(memory, required, extend); },
        "Whether the memory has that many cells, after adding them if the flag is set.");

    for (const char* signature : {"DoMemFn(first, second, third)", "MemFnAll(first)"})
        routines.add(
            signature, [](Arguments) {}, "Is accepted in scripts and has no effect.");
}

void addArrangingRoutines(Context& context, Memory& memory) {
    const auto routines = context.routines.category(routineCategory);
    Random& random = context.desktop.random;

    routines.add(
        "SwapCalcValues(cell1, cell2)",
        [&](int one, int other) {
            // swapChosenCells is given no cell numbers; it works from the chosen cells, so both
            // settings have to be written before the call.
            memory.change(Backup::Skip, [&] {
                context.store.set(settings::firstSwapCell, one);
                context.store.set(settings::secondSwapCell, other);
            });
            swapChosenCells(memory);
        },
        "Exchanges the values of two cells.");
    routines.add(
        "RandMem(set)",
        [&](const Value& set) { return shuffleSet(memory, random, clampedInt(numberIn(set).value_or(1))); },
        "Shuffles a memory set, or with 0 the whole memory; gives 0 when there is no such set.");
    routines.add(
        "RandomizeMemory(thisSetOnly, valuesOnly)",
        [&](bool thisSetOnly, bool valuesOnly) {
            shuffle(memory, random, displayedIf(thisSetOnly), valuesIf(valuesOnly), Backup::Skip);
        },
        "Shuffles the memory without a backup.");
    routines.add(
        "CheckCompressEnable()", [&] { return canCompress(memory); },
        "Whether compressing would change the memory.");
    routines.add(
        "CompressMemory()", [&] { compress(memory, Backup::Skip); },
        "Removes the empty cells without a backup.");
}

// An empty row means that nothing has been copied yet, and it is refused before the cell is
// touched. With valuesOnly just the value and its text are copied, so the cell keeps its other
// fields.
void restoreHeld(Record cell, const RecordValues& held, bool valuesOnly) {
    if (held.empty())
        throw Error("No memory cell has been copied into that holding row.");
    if (!valuesOnly)
        return cell.setValues(held);
    // Held values are found by field index, so they must stand in the order of the table's fields,
    // as values() delivered them.
    for (const FieldHandle* field :
         std::initializer_list<const FieldHandle*>{&cellTable.value, &cellTable.text})
        cell.setValue(*field, held.at(cell.table().fieldIndex(*field)));
}

/// A place outside the memory for one cell, through which a script can move cells about.
void addHoldingRow(Context& context, Memory& memory, int row) {
    const auto routines = context.routines.category(routineCategory);
    // Both routines share this row and own it jointly, so it lives on after this function returns,
    // for as long as either routine is registered.
    const auto held = std::make_shared<RecordValues>();
    // Looked up at each use, so a script can copy one cell, move on, and store into another.
    const auto current = [&] { return memory.cells()[currentCell(memory, context.interpreter)]; };

    routines.add(
        QString("GetTemp%1Values()").arg(row), [held, current] { *held = current().values(); },
        "Copies the current cell into a holding row.");
    routines.add(
        QString("StoreTemp%1Values(valuesOnly)").arg(row),
        [&, held, current](bool valuesOnly) {
            memory.change(Backup::Skip, [&] {
                restoreHeld(current(), *held, valuesOnly);
                // A full restore overwrites the cell with the record of another one, so the
                // numbering is put right afterwards, within the same change.
                renumber(current());
            });
        },
        "Copies a holding row into the current cell.");
}

} // namespace

void addWritingRoutines(Context& context, Memory& memory) {
    addStoringRoutines(context, memory);
    addArrangingRoutines(context, memory);
    // Two independent rows let a script exchange two cells: copy one into each row, then store
    // them back crosswise.
    addHoldingRow(context, memory, 1);
    addHoldingRow(context, memory, 2);
}

} // namespace nb::memory
