/*
 * Runs a stored script for one cell and writes a numeric result back into it, or passes the run on
 * when the domain is not the selected cell. The memory is moved to the cell and the result slot
 * reset before the script starts. The script's own writes and the write of its result are two
 * separate changes, and only the second takes a backup.
 */
#include "memory/scripts/cell_scripts.h"

#include "calc/scripting/script_runner.h"
#include "dialogs/dialogs.h"
#include "memory/commands.h"
#include "memory/memory.h"
#include "memory/scripts/script_table.h"
#include "platform/core/error.h"
#include "platform/script/script.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

/// Runs a script that may write any cell, and has every text written afresh, even after an error.
void runWritingCells(Memory& memory, const Script& script) {
    memory.change(Backup::Skip, [&] {
        try {
            script.run();
        } catch (const Error&) {
            memory.reformat();
            throw;
        }
        memory.reformat();
    });
}

} // namespace

void runStoredScript(Context& context, Memory& memory, int scriptNumber, int cell) {
    if (memory.domain() != Domain::Selected)
        return runStoredScriptOnDomain(context, memory, scriptNumber);
    if (!memory.cells().has(cell))
        return;

    // A script number without a row is treated like an empty script and ends in the same warning.
    Table& scripts = context.store[scriptTable];
    const QString text =
        scripts.has(scriptNumber) ? QString(scripts[scriptNumber][scriptTable.text]) : QString();
    // Moves before the empty check, so the cell becomes the current one even if no script runs.
    memory.goTo(cell);
    if (text.trimmed().isEmpty())
        return dialogs::warn(context, "Empty Script",
                             QString("There is no code in script: %1").arg(scriptNumber));

    // Without this reset, a number left by an earlier script would be written into the cell when
    // this one sets no result.
    memory.scriptResult = false;
    try {
        runWritingCells(memory, Script(context.interpreter, text));
    } catch (const Error& error) {
        return dialogs::warnInside(context, calc::scriptErrorTitle, calc::scriptErrorText(error));
    }
    // The cell is checked again because the script may have shrunk the memory, for example from 20
    // cells to eight by clearing it.
    if (memory.scriptResult.isNumber() && memory.cells().has(cell))
        memory.change(Backup::Take, [&] { memory.write(cell, memory.scriptResult.number()); });
}

} // namespace nb::memory
