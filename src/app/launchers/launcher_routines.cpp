/*
 * Gives scripts two routines that press the main window's launcher keys. Both end in
 * calc::pressLauncher: one looks up its key pair by window name in a fixed table, the other goes
 * straight to the f(x) pair, which the table takes from the same constant. Only the lookup by name
 * turns a failed press into a script error.
 */
#include "app/launchers/launchers.h"
#include "calc/names.h"
#include "calc/scripting/launcher_press.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

/// The tool windows that scripts reach by name, with the main window's keys that open and close them.
struct NamedLauncher {
    const char* name;
    calc::LauncherKeys keys;
};

constexpr calc::LauncherKeys functionProcessorKeys{"Command61", "Command66"};

// Names stand here in lower case because clickLauncher lowers only the script's text before it
// compares.
constexpr NamedLauncher namedLaunchers[] = {
    {"savemem", {"Command58", "Command68"}},  {"datecalc", {"Command63", "Command64"}},
    {"timecalc", {"Command62", "Command65"}}, {"dtccalc", {"Command78", "Command79"}},
    {"distcalc", {"Command86", "Command87"}}, {"ffcalc", {"Command81", "Command82"}},
    {"fnproc", functionProcessorKeys},        {"eqproc", {"Command60", "Command67"}},
};

// A name that matches no entry presses nothing and raises no error. The && calls pressLauncher
// only for the matching entry, so "DateCalc" reaches the pair "Command63" and "Command64" and no
// other.
void clickLauncher(Context& context, const QString& name, bool close) {
    for (const NamedLauncher& launcher : namedLaunchers)
        if (name.toLower() == launcher.name && !calc::pressLauncher(context, launcher.keys, close))
            throw Error("The calculator's main window is not open.", calc::mainWindowName);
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
        [&context](bool close, bool hidden) {
            calc::pressLauncher(context, functionProcessorKeys, close, hidden);
        },
        "Opens the f(x) table window, hidden if asked, or closes it.");
}

} // namespace nb::app
