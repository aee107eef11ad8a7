#include "memory/sets/sets_install.h"

#include "memory/memory.h"
#include "memory/sets/plot_multiple_window.h"
#include "memory/sets/rename_dialog.h"
#include "memory/sets/sets_window.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/controls/input.h"
#include "platform/ui/window_registry.h"

namespace nb::memory {

namespace {

/// Selects each set whose name contains the text in turn, so that the last of them stays selected.
void selectSetsContaining(SetsWindow& window, const QString& text) {
    for (int set : window.sets().setsContaining(text))
        window.select(set);
}

/// Presses a key or sets a box of the open window by a fixed name, or selects sets by their names.
void driveSetsWindow(Context& context, const QString& command, const Value& value) {
    auto* window = context.windows.find<SetsWindow>(SetsWindow::publishedName);
    if (!window)
        throw Error("The memory storage window is not open.");
    static const std::pair<const char*, const char*> keys[] = {{"cmTransToCalc", "Command1"},
                                                               {"cmSaveFromCalc", "Command2"},
                                                               {"cmPlot", "Command8"},
                                                               {"cmDeleteMemSet", "Command3"}};
    for (const auto& [name, key] : keys)
        if (command == name)
            return window->control(key).click();
    if (command == "ckNew" || command == "chSwap")
        return window->control<Input>(command == "ckNew" ? "Check2" : "Check1").setValue(value);
    if (command.startsWith("Se"))
        return selectSetsContaining(*window,
                                    value.isNumber() ? QString::number(value.number()) : value.text());
    if (command.startsWith("cm") || command.startsWith("ck"))
        throw Error(QString("The memory storage window has no command \"%1\".").arg(command));
}

/// Charts the last set whose name contains the number's digits, as selecting by name does, and closes
/// the window again. A number that no name contains charts nothing.
void chartStoredSet(Context& context, int number) {
    auto* window = context.windows.find<SetsWindow>(SetsWindow::publishedName);
    if (!window)
        window = context.windows.open<SetsWindow>(SetsWindow::moduleName, {0, 0, 3, true, true});
    if (!window)
        return;
    const QString digits = QString::number(number);
    if (!window->sets().setsContaining(digits).empty()) {
        selectSetsContaining(*window, digits);
        window->control("Command8").click();
    }
    window->close();
}

} // namespace

void addStoredSets(Context& context, Memory& memory) {
    context.store.declare(setCatalogue, shownSet, swapCopy, multipleSetsTable, setsWindowHeight);
    context.windows.add<PlotMultipleWindow>(
        {PlotMultipleWindow::moduleName, PlotMultipleWindow::publishedName});
    context.windows.add<SetsWindow>({SetsWindow::moduleName, SetsWindow::publishedName}, std::ref(memory));
    context.windows.add<RenameDialog>({RenameDialog::moduleName});

    const auto routines = context.routines.category("Memory");
    routines.add(
        "SaveMemFn(command, value)",
        [&context](const QString& command, const Value& value) { driveSetsWindow(context, command, value); },
        "Presses a key of the memory storage window, sets its New or Swap box, or selects sets by name.");
    routines.add(
        "PlotSavedMemSet(number)", [&context](int number) { chartStoredSet(context, number); },
        "Charts the last stored memory set whose name contains the number's digits.");
}

} // namespace nb::memory
