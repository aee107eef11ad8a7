/*
 * Runs scripts for the calculator, on request or on the ticks of a timer, and turns their errors
 * into warnings. Routines registered here run a script through runScript(), which catches an
 * Error, or through runTimedScript(), which also stops the timer. The timed script is read from
 * the variable cproc at each run, so its text can change between ticks. The timer must be on the
 * main window before a timer routine is called, because it is looked up there by name. The
 * routines hold a reference to the context, which must outlive them.
 */
#include "calc/scripting/script_runner.h"

#include "calc/window/main_window.h"
#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_timer.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace nb::calc {
namespace {

constexpr const char* timerName = "Timer4";

void report(Context& context, const Error& error) {
    dialogs::warn(context, scriptErrorTitle, scriptErrorText(error));
}

Value runStoredScript(Context& context, int number) {
    Store& store = context.store;
    Table& scripts = store.table("Scripts");
    const QString script = scripts[number][TextField{"cscript"}];

    // Puts the caller's table back on every way out, an exception included. It stands before
    // select(), so that `before` is still the caller's choice and not Scripts.
    const auto reselect = qScopeGuard([&store, before = store.selected()] { store.select(before); });
    store.select(&scripts);
    scripts.goTo(number);
    // After an error, which runScript() has already reported, there is no value and the caller
    // gets false. A script whose own result is false looks the same to it.
    return runScript(context, script).value_or(false);
}

WindowTimer& scriptTimer(Context& context) {
    return mainWindow(context).control<WindowTimer>(timerName);
}

void runTimedScript(Context& context) {
    WindowTimer& timer = scriptTimer(context);
    try {
        context.interpreter.run(context.interpreter.get("cproc").text());
    } catch (const Error& error) {
        // The timer stops before the warning opens, because a dialog lets ticks through.
        // Timer4Proc() gets here without the tick handler's isRunning flag, so in that case this
        // stop is what keeps the failing script from starting again behind the warning.
        timer.stop();
        report(context, error);
    }
}

Control& controlOf(Context& context, const QString& windowName, const QString& name) {
    if (Window* window = context.windows.find(windowName))
        return window->control(name);
    throw Error("The window is not open.", windowName);
}

} // namespace

QString scriptErrorText(const Error& error) {
    return error.detail().isEmpty() ? error.message() : error.message() + ": " + error.detail();
}

std::optional<Value> runScript(Context& context, const QString& script) {
    try {
        return context.interpreter.run(script);
    } catch (const Error& error) {
        report(context, error);
        return std::nullopt;
    }
}

void addScriptRunners(Context& context) {
    const auto routines = context.routines.category("Scripts");
    routines.add(
        "RunScript(text)", [&](const QString& script) { runScript(context, script); },
        "Runs a text as a script, and reports its error.");
    routines.add(
        "DoScriptNo(number)", [&](int number) { return runStoredScript(context, number); },
        "Runs a stored script and gives its result, or false after an error.");
    routines.add(
        "SetTimer4Interval(milliseconds)", [&](int interval) { scriptTimer(context).setInterval(interval); },
        "Sets the time between two runs of the script in the variable cproc.");
    routines.add(
        "StartTimer4(on)", [&](bool on) { scriptTimer(context).setEnabled(on); },
        "Starts or stops the timer that runs the script in the variable cproc.");
    routines.add(
        "Timer4Proc()", [&] { runTimedScript(context); }, "Runs the script in the variable cproc once.");
    routines.add(
        "ShowStopScript(show)", [&](bool show) { controlOf(context, "oDoScript", "Stop").setVisible(show); },
        "Shows or hides the script window's key that stops the timer.");
    routines.add(
        "StopScriptCmdShow()", [&] { controlOf(context, "oSciFm", "StopScript").setVisible(true); },
        "Shows the functions window's key that stops the timer.");
    routines.add(
        "StopScript()", [&] { controlOf(context, "oSciFm", "StopScript").click(); },
        "Presses the functions window's key that stops the timer.");
    routines.add(
        "PressToContinue()", [&] { context.prompts.waitMessage("Press Any Key to Continue..."); },
        "Waits for a key or a click.");
}

void addScriptTimer(MainWindow& window) {
    // A script that waits or shows a dialog lets the timer's next tick through.
    window.add<WindowTimer>(timerName).onTick([&context = window.context(), isRunning = false]() mutable {
        // This tick is dropped and not queued, so a script slower than the interval misses ticks
        // instead of piling up runs.
        if (isRunning)
            return;
        // The flag lives in the lambda, which is why that is mutable. It falls back to false even
        // when an exception leaves the run; otherwise each later tick would be dropped.
        const QScopedValueRollback running(isRunning, true);
        runTimedScript(context);
    });
}

} // namespace nb::calc
