/*
 * Puts dialogs around operations on the memory. The clear commands ask first unless they are told
 * to skip that, and the import reads and converts the whole file before it hands any number to the
 * memory. An `Error` from reading a file, converting its numbers or running a script is caught
 * here and shown as a message, so it does not reach the caller.
 */
#include "memory/commands.h"

#include "calc/scripting/script_runner.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/operations/cell_functions.h"
#include "memory/operations/importing.h"
#include "memory/scripts/script_table.h"
#include "memory/statistics/statistic.h"
#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/script/script.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::memory {

namespace {

bool mayClear(Context& context, Confirm confirm, const QString& which) {
    // `Confirm::Skip` is tested first, so no question appears in that case.
    return confirm == Confirm::Skip || confirmClearing(context, "Confirm Clear " + which + " Calc Memory?");
}

std::optional<QByteArray> contentOf(const QString& path) {
    try {
        // An empty file still gives content, though of length 0, and goes on to be converted. Only
        // an `Error` while reading gives none.
        return readFile(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

bool confirmClearing(Context& context, const QString& question) {
    constexpr int pixelsUp = 130;
    return dialogs::ask(context, question, pixelsUp);
}

void clearAll(Context& context, Memory& memory, Confirm confirm) {
    // A refusal ends the command before either step, so the labels are renumbered only when the
    // cells have been cleared.
    if (!mayClear(context, confirm, "All"))
        return;
    clear(memory, Clearing::ValuesAndNotes);
    renumberLabels(memory);
}

void clearChecked(Context& context, Memory& memory, Confirm confirm) {
    if (mayClear(context, confirm, lib::quoted("Checked")))
        clear(memory, Clearing::Checked);
}

void clearUnchecked(Context& context, Memory& memory, Confirm confirm) {
    if (mayClear(context, confirm, lib::quoted("Unchecked")))
        clear(memory, Clearing::Unchecked);
}

void importFile(Context& context, Memory& memory) {
    const QString path = context.prompts.pickFileToOpen({.extensions = {"txt"}, .prompt = "Mem CSV File:"})
                             .value_or("")
                             .trimmed();
    // An empty path is not opened. It counts as having no content and ends in the same warning as
    // a file that cannot be read.
    const std::optional<QByteArray> content = path.isEmpty() ? std::nullopt : contentOf(path);
    if (!content)
        return dialogs::warnCounting(context, "Problem Opening", "Cannot Open File: " + lib::quoted(path));

    std::vector<double> numbers;
    try {
        // The length goes along with the pointer, so a zero byte in the file does not cut the text
        // short. The view owns nothing and relies on `content` staying alive during the call.
        numbers = readNumbers(std::string_view(content->data(), content->size()));
    } catch (const Error& error) {
        return dialogs::warnCounting(context, "Problem Importing", error.message());
    }
    importNumbers(memory, numbers);
}

void showCount(Context& context, const Memory& memory) {
    const QString text = QString("Memory Count for %1 Mem Cells = %2")
                             .arg(lib::quoted(memory.domainWords().brief))
                             .arg(countDomain(memory));
    dialogs::showBrief(context, text, "Memory Count");
}

void runStoredScriptOnDomain(Context& context, Memory& memory, int scriptNumber) {
    Table& scripts = context.store[scriptTable];
    // A number without a record gives an empty script and no message of its own. The explicit
    // `QString` gives both branches of the choice the same type.
    const QString script =
        scripts.has(scriptNumber) ? QString(scripts[scriptNumber][scriptTable.text]) : QString();
    try {
        // The script is also built inside the `try`, so an error raised at that point is shown in
        // the same way as one raised while it runs.
        runScriptOnCells(memory, Script(context.interpreter, script), memory.cellsOf(memory.domain()));
    } catch (const Error& error) {
        dialogs::warnInside(context, calc::scriptErrorTitle, calc::scriptErrorText(error));
    }
}

} // namespace nb::memory
