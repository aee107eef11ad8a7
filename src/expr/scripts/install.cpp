#include "expr/scripts/install.h"

#include "expr/scripts/memory_script_editor.h"
#include "expr/scripts/memory_script_runner.h"
#include "expr/scripts/script_table.h"
#include "lib/text/phrases.h"
#include "memory/scripts/script_table.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

namespace nb::expr {
namespace {

void addMemoryScriptRoutines(Context& context) {
    const auto routines = context.routines.category("Memory Scripts");
    routines.add(
        "cGetMemScriptName(number)",
        [&context](int number) {
            Table& scripts = context.store[memory::scriptTable];
            const int shown = scripts.has(number) ? number : 1;
            if (!scripts.has(shown))
                return lib::quoted(QString::number(number));
            scripts.goTo(shown);
            const QString name = scripts[shown][memory::scriptTable.name].trimmed();
            return lib::quoted(name.isEmpty() ? QString::number(number) : name);
        },
        "The name of a memory script in double quotes, or its number when it has none.");
    routines.add(
        "ScriptNameDefined()", [&context] { return memory::anyScriptDefined(context.store); },
        "Whether some memory script has both a name and a text.");
    routines.add(
        "UpdateCalcSelectForm()",
        [&context] {
            if (auto* runner = context.windows.find<MemoryScriptRunner>("oMemScriptSelect"))
                runner->updateCell();
        },
        "Shows the selected memory cell on the memory script runner, when it is open.");
}

} // namespace

void installScripts(const tools::Suite& suite) {
    suite.context.store.declare(scriptTable, storedHeight, storedWidth, runnerHeight);
    suite.addWindow<MemoryScriptEditor>({"dispmemproc", "oMemProc"});
    suite.addWindow<MemoryScriptRunner>({"selectexecutescript", "oMemScriptSelect"});
    addMemoryScriptRoutines(suite.context);
}

} // namespace nb::expr
