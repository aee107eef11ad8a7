/*
 * Registers on the script window the members that find, append, read, write and clear memory
 * cells. Most are thin adapters: they convert the script's arguments and hand the work to the
 * memory or to its operations. Some take a cell number and others a position on the panel; the
 * latter pass through cellShownAt, so their result depends on which cells are on show. The
 * handlers hold a reference to the memory, which must therefore outlive the window's members.
 */
#include "calc/engine/calculator.h"
#include "lib/text/phrases.h"
#include "memory/operations/clearing.h"
#include "memory/operations/transfers.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/members.h"
#include "platform/script/script_object.h"

#include <algorithm>

namespace nb::memory {

namespace {

// Appending and moving to the new cell happen inside one change.
void appendAndGoThere(Memory& memory, NewLabel label) {
    memory.change(Backup::Skip, [&] { memory.goTo(memory.cells().append(label).number()); });
}

// The colon is always present, so a script can split the text there. With cell 2 filled first and
// cell 5 free next, the result is "2" :"5" with a space after each closing quote; with no filled
// cell, nothing stands before the colon.
QString filledAndFreeCell(const Memory& memory) {
    const auto written = [](int cell) { return lib::quoted(QString::number(cell)) + ' '; };
    const std::optional<int> filled = memory.cells().firstFilled();
    return (filled ? written(*filled) : "") + ':' + written(memory.nextFreeCell());
}

void addFindingMembers(ScriptObject& window, Memory& memory) {
    // Returns true if a cell had to be appended, either because the script asked for a new one or
    // because none was empty. In both cases the memory ends up at the cell to be filled.
    window.addMethod("FindEmptyMemCell(newCell)", [&](bool newCell) {
        const std::optional<int> empty = newCell ? std::nullopt : memory.cells().firstEmpty();
        if (empty)
            memory.goTo(*empty);
        else
            appendAndGoThere(memory, NewLabel::CellNumber);
        return !empty;
    });
    window.addMethod("FindNonEmptyMemCell", [&] {
        const std::optional<int> filled = memory.cells().firstFilled();
        if (filled)
            memory.goTo(*filled);
        return filled.has_value();
    });
    window.addMethod("PopulateNewMemset", [&](Arguments) { appendAndGoThere(memory, NewLabel::CellNumber); });
    window.addMethod("CreateEmptyValueInMem", [&] { appendAndGoThere(memory, NewLabel::Blank); });
    window.addMethod("cGetOpenMemCell", [&] { return filledAndFreeCell(memory); });
    window.addMethod("nGetMemValue(cell, caption)", [&](int wanted, bool caption) {
        // Numbers out of range go to the nearest cell: of 10 cells, 0 gives cell 1 and 12 gives
        // cell 10. The clamp needs at least one cell to exist. Reading also moves the memory to
        // that cell.
        const int cell = std::clamp(wanted, 1, memory.count());
        memory.goTo(cell);
        return caption ? Value(memory.label(cell)) : Value(memory.value(cell));
    });
}

void addWritingMembers(ScriptObject& window, Memory& memory) {
    window.addMethod("TransferValueToMem(value, label, noBackup, newCell)",
                     [&](double value, const Value& label, bool noBackup, bool newCell, Arguments) {
                         // A label that is not text counts as none given, which differs from an
                         // empty text.
                         memory.add(value, label.isText() ? std::optional(label.text()) : std::nullopt,
                                    {.backup = backupUnless(noBackup), .inNewCell = newCell});
                     });
    window.addMethod("nTransferValToMemX(cell, value)",
                     [&](int cell, double value) { storeResult(memory, cell, value); });
    // Anything but a number is ignored without a change or a backup. The text is always written in
    // decimal form, whatever the present number mode.
    window.addMethod("TransferValToMemCellx(cell, value)", [&](int number, const Value& value) {
        if (!value.isNumber())
            return;
        const Record cell = memory.cells()[number];
        const QString text = memory.calculator().format().decimalText(value.number());
        memory.change(Backup::Take, [&] { setValue(cell, value.number(), text); });
    });
    window.addMethod("TransferValToMemCell(value, label, position, set)",
                     [&](double value, const Value&, int position, int set) {
                         storeInSet(memory, set, position, value, {});
                     });
    window.addMethod("UpdateMemValue(position, value)",
                     [&](const Value& position, std::optional<double> value, Arguments) {
                         // A missing value is written as 0.
                         memory.write(cellShownAt(memory, position), value.value_or(0));
                     });
    window.addMethod("UpdateMemory", [&] { memory.reformat(); });

    window.addMethod("ClearMemCell(position, resetLabel)", [&](const Value& position, bool resetLabel) {
        clearCell(memory, cellShownAt(memory, position), labelResetIf(resetLabel));
    });
    window.addMethod("ClearAuxMem(resetLabel)", [&](bool resetLabel) {
        clearCell(memory, memory.selected(), labelResetIf(resetLabel));
    });
}

} // namespace

void addCellMembers(ScriptObject& window, Memory& memory) {
    addFindingMembers(window, memory);
    addWritingMembers(window, memory);

    window.addMethod("TransferToMem(position, value)", [&](const Value& position, double value) {
        storeInCell(memory, cellShownAt(memory, position), value);
    });
    window.addMethod("TransferFromMem(position)",
                     [&](const Value& position) { recallCell(memory, cellShownAt(memory, position)); });
}

} // namespace nb::memory
