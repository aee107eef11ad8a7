/*
 * Publishes the window methods that run a cell script and open the script and notes windows. The
 * opening methods first close the window of that name and then open it again, so that it starts
 * with the new arguments. Windows are addressed by name through the registry; the notes window is
 * registered here, before the method that opens it.
 */
#include "memory/scripts/script_members.h"

#include "memory/memory.h"
#include "memory/notes/notes_window.h"
#include "memory/scripts/cell_scripts.h"
#include "memory/scripts/script_table.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::memory {

namespace {

/// These two windows belong to the scripts' own tools, and are reached by name.
constexpr const char* selectWindow = "SelectExecuteScript";
constexpr const char* editorWindow = "DispMemProc";

// Fractions are cut, so 3.7 gives 3. A number outside 1 to setSize, or a value that is not a
// number, gives the fallback.
int positionOr(const Value& position, int fallback) {
    const int given = position.isNumber() ? static_cast<int>(position.number()) : 0;
    return given >= 1 && given <= setSize ? given : fallback;
}

/// The script of a number, or of a name; the last takes every higher number.
int scriptNumberOf(Store& store, const Value& script) {
    // Numbers are forced into range: 0 becomes 1 and 250 becomes 100.
    if (script.isNumber())
        return std::clamp(static_cast<int>(script.number()), 1, scriptCount);
    // Blanks around either name are ignored, and the first matching row wins. An unknown name
    // gives 0, which is no script's number.
    for (Record row : store[scriptTable])
        if (QString(row[scriptTable.name]).trimmed() == script.text().trimmed())
            return row.number();
    return 0;
}

} // namespace

void addScriptMembers(ScriptObject& window, Context& context, Memory& memory) {
    // std::ref makes the window work on this memory itself, which therefore has to outlive the
    // registration.
    context.windows.add<NotesWindow>({NotesWindow::moduleName, NotesWindow::publishedName}, std::ref(memory));

    window.addMethod("DoCustomMemFn(script, cell)",
                     [&](int script, int cell) { runStoredScript(context, memory, script, cell); });
    window.addMethod("CustomProcChoices(position)", [&](int position) {
        context.windows.close(selectWindow);
        // The cell comes first and the position second, the reverse of the order that the notes
        // window gets below.
        context.windows.open(selectWindow, {memory.displayed().cellAt(position), position});
    });
    window.addMethod("ShowMemProc(script, position)", [&](const Value& script, const Value& position) {
        const int number = scriptNumberOf(context.store, script);
        context.windows.close(editorWindow);
        context.windows.open(editorWindow, {number, positionOr(position, 1)});
    });
    window.addMethod("ShowMemNotes(position)", [&](int position) {
        context.windows.close(NotesWindow::moduleName);
        context.windows.open(NotesWindow::moduleName, {position, memory.displayed().cellAt(position)});
    });
}

} // namespace nb::memory
