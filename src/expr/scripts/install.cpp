/*
 * Hooks the expression scripts and the memory script windows into the application: store tables
 * and settings, windows, messages, the printed report and the routines that formulas can call. The
 * routines and windows work on the same script table in the store, and some routines move its
 * current record or change the selected table as a side effect.
 */
#include "expr/scripts/install.h"

#include "expr/scripts/memory_script_editor.h"
#include "expr/scripts/memory_script_runner.h"
#include "expr/scripts/script_book.h"
#include "expr/scripts/script_message.h"
#include "expr/scripts/script_table.h"
#include "expr/scripts/script_window.h"
#include "lib/text/phrases.h"
#include "memory/scripts/script_table.h"
#include "platform/output/reports/reports.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

namespace nb::expr {
namespace {

// The lambdas hold the context by reference, so it must outlive the registered routines.
void addMemoryScriptRoutines(Context& context) {
    const auto routines = context.routines.category("Memory Scripts");
    routines.add(
        "cGetMemScriptName(number)",
        [&context](int number) {
            Table& scripts = context.store[memory::scriptTable];
            // An unknown number falls back to script 1, and to the bare number in quotes when
            // there is no script 1 either. If the script found has a blank name, the number asked
            // for is returned, not 1.
            const int shown = scripts.has(number) ? number : 1;
            if (!scripts.has(shown))
                return lib::quoted(QString::number(number));
            // Looking up a name also makes that script the table's current record.
            scripts.goTo(shown);
            const QString name = scripts[shown][memory::scriptTable.name].trimmed();
            return lib::quoted(name.isEmpty() ? QString::number(number) : name);
        },
        "The name of a memory script in double quotes, or its number when it has none.");
    routines.add(
        "ScriptNameDefined()",
        [&context] {
            context.store.select(&context.store[memory::scriptTable]);
            return memory::anyScriptDefined(context.store);
        },
        "Whether some memory script has both a name and a text; leaves MemScripts selected.");
    routines.add(
        "EnableScriptFn(position)",
        [&context](int position) {
            Table& scripts = context.store[memory::scriptTable];
            context.store.select(&scripts);
            int passed = 0;
            for (Record script : scripts) {
                // The count advances only for scripts shown in the menu, because && skips the
                // increment for the others. With scripts 2, 5 and 9 shown, position 2 gives 5;
                // position 0 or 4 matches nothing and gives 0.
                if (script[memory::scriptTable.shownInMenu] && ++passed == position)
                    return script.number();
            }
            return 0;
        },
        "The number of the memory script at that place in the memory menus, or 0.");
    routines.add(
        "UpdateCalcSelectForm()",
        [&context] {
            if (auto* runner = context.windows.find<MemoryScriptRunner>("oMemScriptSelect"))
                runner->updateCell();
        },
        "Shows the selected memory cell on the memory script runner, when it is open.");
}

void addScriptReport(Context& context) {
    output::addLayout(context, {
                                   .name = "Scripts",
                                   .title = "Scripts",
                                   .table = scriptTable.tableName(),
                                   .heading = scriptTable.name,
                                   // Only the printed copy loses its empty lines.
                                   .note = [](Record script) -> Value {
                                       return withoutEmptyLines(script[scriptTable.text]);
                                   },
                                   .fixedFont = true,
                               });
}

} // namespace

void installScripts(const tools::Suite& suite) {
    Context& context = suite.context;
    context.store.declare(scriptTable, storedHeight, storedWidth, runnerHeight, scriptWindowTop,
                          scriptWindowLeft, scriptWindowWidth, scriptWindowHeight, selectedScript,
                          scriptCounter);
    context.windows.add<ScriptWindow>({"executescript", "oDoScript"});
    addScriptMessages(context);
    addScriptReport(context);
    suite.addWindow<MemoryScriptEditor>({"dispmemproc", "oMemProc"});
    // The first name opens the window and the second finds it while open: the script editor opens
    // "selectexecutescript" and looks for "oMemScriptSelect". Changing either here means changing
    // it there too.
    suite.addWindow<MemoryScriptRunner>({"selectexecutescript", "oMemScriptSelect"});
    addMemoryScriptRoutines(suite.context);
}

} // namespace nb::expr
