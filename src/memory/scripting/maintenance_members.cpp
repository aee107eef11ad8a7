/*
 * Publishes the memory's backup, arranging, check mark and clearing commands on a script object.
 * addMaintenanceMembers hands the same window, context and memory to four helpers, which register
 * lambdas and run none of them. When a script calls a member, its lambda turns plain flags and
 * numbers into the typed options of the operations and passes the work on. The lambdas hold
 * references to the context and the memory, so both have to outlive the registered members.
 */
#include "memory/commands.h"
#include "memory/operations/arranging.h"
#include "memory/operations/check_marks.h"
#include "memory/operations/restoring.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/members.h"
#include "platform/desktop/desktop.h"
#include "platform/script/formula.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

// ClearAllMem handles this code itself, before other codes are cast to Clearing.
constexpr int clearByConditionCode = 10;

void addBackupMembers(ScriptObject& window, Context& context, Memory& memory) {
    Backups& backups = memory.backups();
    window.addProperty(
        "lnobackup", [&] { return backups.skipsNext(); }, [&](bool skip) { backups.setSkipsNext(skip); });
    // The flag is written only after take() reports success; otherwise the earlier skip setting
    // stays as it was.
    window.addMethod("BackupMem(skipNext)", [&](bool skipNext) {
        if (backups.take())
            backups.setSkipsNext(skipNext);
    });
    // A call without a generation restores generation 1.
    window.addMethod("Restorebumem(generation)",
                     [&](std::optional<int> generation) { restoreBackup(memory, generation.value_or(1)); });
    window.addMethod("FreezeBackup", [&] { freeze(memory, context.desktop.clock.now()); });
    window.addMethod("RestoreFrozen", [&] { restoreFrozen(memory); });
}

void addArrangingMembers(ScriptObject& window, Context& context, Memory& memory) {
    window.addMethod("SortMemory(ascending)",
                     [&](bool ascending) { sortCells(memory, ascendingIf(ascending)); });
    window.addMethod("CompressMem(noBackup)",
                     [&](bool noBackup) { compress(memory, backupUnless(noBackup)); });
    window.addMethod("Randomize(thisSetOnly, valuesOnly)", [&](bool thisSetOnly, bool valuesOnly) {
        shuffle(memory, context.desktop.random, displayedIf(thisSetOnly), valuesIf(valuesOnly));
    });
    window.addMethod("RotateMemoryUp(noBackup)",
                     [&](bool noBackup) { rotate(memory, Rotation::Up, backupUnless(noBackup)); });
    window.addMethod("RotateMemoryDn(noBackup)",
                     [&](bool noBackup) { rotate(memory, Rotation::Down, backupUnless(noBackup)); });
    // Shares rotate with the two methods above, but takes the way to turn from a number, through
    // rotationOf.
    window.addMethod("ScrollMemory(direction, noBackup)", [&](double direction, bool noBackup) {
        rotate(memory, rotationOf(direction), backupUnless(noBackup));
    });
    window.addMethod("EliminateDuplicateValues", [&] { removeDuplicates(memory); });
    window.addMethod("lDetectDupValues", [&] { return hasDuplicates(memory); });
    window.addMethod("ImportToMem", [&] { importFile(context, memory); });
}

void addCheckMembers(ScriptObject& window, Memory& memory) {
    window.addProperty("nchecked", [&] { return memory.cells().checkedCount(); });
    window.addMethod("CheckMem(position, checked)", [&](const Value& position, const Value& state) {
        // Scripts may pass a number or a logical value: 0 unchecks and 1 or -1 checks, while
        // anything that is not a number is read as a flag.
        setChecked(memory, cellShownAt(memory, position),
                   state.isNumber() ? state.number() != 0 : state.flag());
    });
    window.addMethod("NZCheckAll(displayedOnly)", [&](bool displayedOnly) {
        checkWithin(memory, displayedIf(displayedOnly), memory.cellsOf(Domain::NonZero));
    });
    // The argument is the reverse of the one in NZCheckAll: true here means not only the displayed
    // set, hence the negation.
    window.addMethod("UncheckAll(all)", [&](bool all) { uncheck(memory, displayedIf(!all)); });
    window.addMethod("InvertChecked", [&] { invertChecks(memory, Reach::Whole); });
    window.addMethod("UncheckZeroVal", [&] { setCheckedWhere(memory, isEmpty, false); });
}

void addClearingMembers(ScriptObject& window, Context& context, Memory& memory) {
    window.addMethod("ClearAllMem(code, condition, clearLabels)",
                     [&](std::optional<int> code, const Value& condition, bool clearLabels) {
                         // An omitted code does not equal 10, so it goes on to the ordinary
                         // clearing below. This branch returns at once, and clearLabels has no
                         // effect in it.
                         if (code == clearByConditionCode)
                             return clearWhere(memory, Condition(context.interpreter, condition.text()));
                         // An omitted code counts as 0.
                         const auto clearing = static_cast<Clearing>(code.value_or(0));
                         clear(memory, clearing);
                         // Labels are blanked as a separate step after the clearing, and only for
                         // ValuesAndNotes; with other codes the flag is ignored.
                         if (clearLabels && clearing == Clearing::ValuesAndNotes)
                             blankLabels(memory);
                     });
    // The first argument is accepted to keep noBackup in second place; its value is not used.
    window.addMethod("RenumMem(restoreColors, noBackup)",
                     [&](bool, bool noBackup) { renumberLabels(memory, backupUnless(noBackup)); });
    window.addMethod("RenumThisMemSet(noBackup)",
                     [&](bool noBackup) { renumberDisplayedLabels(memory, backupUnless(noBackup)); });
}

} // namespace

void addMaintenanceMembers(ScriptObject& window, Context& context, Memory& memory) {
    addBackupMembers(window, context, memory);
    addArrangingMembers(window, context, memory);
    addCheckMembers(window, memory);
    addClearingMembers(window, context, memory);
}

} // namespace nb::memory
