#include "app/launchers/launchers.h"
#include "calc/names.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

/// The tool windows that scripts reach by name, with the main window's keys that open and close them.
struct NamedLauncher {
    const char* name;
    const char* openKey;
    const char* closeKey;
};

constexpr NamedLauncher namedLaunchers[] = {
    {"savemem", "Command58", "Command68"},  {"datecalc", "Command63", "Command64"},
    {"timecalc", "Command62", "Command65"}, {"dtccalc", "Command78", "Command79"},
    {"distcalc", "Command86", "Command87"}, {"ffcalc", "Command81", "Command82"},
    {"fnproc", "Command61", "Command66"},   {"eqproc", "Command60", "Command67"},
};

Window& mainWindow(Context& context) {
    Window* window = context.windows.find(calc::mainWindowName);
    if (!window)
        throw Error("The calculator's main window is not open.", calc::mainWindowName);
    return *window;
}

void clickLauncher(Context& context, const QString& name, bool close) {
    for (const NamedLauncher& launcher : namedLaunchers) {
        if (name.toLower() != launcher.name)
            continue;
        Window& window = mainWindow(context);
        if (close)
            window.control(launcher.closeKey).click();
        else
            window.control(launcher.openKey).click({true});
        return;
    }
}

void openFunctionProcessor(Context& context, bool close, bool hidden) {
    Window* window = context.windows.find(calc::mainWindowName);
    if (!window)
        return;
    if (close)
        window->control("Command66").click();
    else
        window->control("Command61").click({hidden});
}

} // namespace

void addLauncherRoutines(Context& context) {
    const auto routines = context.routines.category("Tool Windows");
    routines.add(
        "ClickCalcButton(cWindow, lClose)",
        [&context](const QString& name, bool close) { clickLauncher(context, name, close); },
        "Presses a tool window's launcher key, which opens it hidden, or its close key.");
    routines.add(
        "OpenFnProc(lClose, lNoShow)",
        [&context](bool close, bool hidden) { openFunctionProcessor(context, close, hidden); },
        "Opens the f(x) table window, hidden if asked, or closes it.");
}

} // namespace nb::app
