/*
 * Wires the memory into the calculator in dependency order. Tables and settings are declared in
 * the store first, then the model is built over that store, and the routines and members that work
 * on it are registered with references to it. The main window's part is handed over as a callback
 * that needs a window to act on, and the caller receives ownership of the model.
 */
#include "memory/install.h"

#include "calc/install.h"
#include "calc/window/main_window.h"
#include "memory/conditions/condition_windows.h"
#include "memory/labels/label_entry.h"
#include "memory/labels/label_members.h"
#include "memory/memory.h"
#include "memory/menus/menu_members.h"
#include "memory/panel/key_captions.h"
#include "memory/panel/memory_panel.h"
#include "memory/scripting/members.h"
#include "memory/scripting/routines.h"
#include "memory/scripts/script_members.h"
#include "memory/scripts/script_table.h"
#include "memory/sets/sets_install.h"
#include "memory/settings.h"
#include "memory/statistics/regression_table.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

std::unique_ptr<Memory> install(Context& context, calc::Models& calc) {
    context.store.declare(cellTable, subsetTable, regressionTable, keyCaptionTable, scriptTable);
    context.store.declare(settings::domain, settings::frozenAt, settings::firstSwapCell,
                          settings::secondSwapCell, settings::swapsLabels, settings::scrollStripColour,
                          settings::notesHeight, settings::notesWidth);

    context.interpreter.set("oLastMemCell", 0);

    // The registrations below take a reference to the object itself, so they stay valid when the
    // owning pointer is moved out to the caller.
    auto memory = std::make_unique<Memory>(context.store, calc.calculator());
    addReadingRoutines(context, *memory);
    addWritingRoutines(context, *memory);
    addStatisticRoutines(context, *memory);
    addKeyRoutines(context, *memory);

    addCellMembers(calc.members(), *memory);
    addDisplayMembers(calc.members(), context, *memory);
    addMaintenanceMembers(calc.members(), context, *memory);
    addFunctionMembers(calc.members(), context, *memory);
    addMenuMembers(calc.members(), context, *memory);
    addLabelMembers(calc.members(), context, *memory);
    addScriptMembers(calc.members(), context, *memory);
    addConditionWindows(context, *memory);
    addStoredSets(context, *memory);
    calc.members().addValue("cReportTitle", "");

    // The callback captures the memory object, not the local pointer, which is gone once this
    // function returns. Inside, the panel has to exist before the label entry can be placed in it
    // and before its label members are added.
    calc.extendMainWindow([&context, &model = *memory](calc::MainWindow& window) {
        MemoryPanel& panel = window.add<MemoryPanel>(model);
        window.addAt(calc::Slot::Memory, panel);
        panel.addAt(KeyPlace::Tools, window.add<LabelEntry>(model));
        addLabelPanelMembers(window, panel, context);
    });
    return memory;
}

} // namespace nb::memory
