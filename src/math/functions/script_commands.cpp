/*
 * Lets scripts open, query and operate the functions window by page, key name or slot number.
 * Commands that press a key by name first make sure the window is open, going through the
 * calculator's own key; the others act on a window that is already there. The presses run the same
 * handlers as the user's mouse, so the work stays with the keys. Missing keys are mostly reported
 * in a message instead of ending the script.
 */
#include "math/functions/script_commands.h"

#include "calc/names.h"
#include "lib/text/phrases.h"
#include "math/functions/functions_window.h"
#include "math/functions/page_keys.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/script/conversion.h"
#include "platform/script/routines.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

#include <QScopeGuard>

namespace nb::math {
namespace {

// The name given to the window at its registration in install.cpp; a different text here would
// leave it unfound.
constexpr const char* published = "oSciFm";

FunctionsWindow* functionsWindow(Context& context) {
    return context.windows.find<FunctionsWindow>(published);
}

/// Opens the window by the calculator's key, as the user would.
FunctionsWindow& openedWindow(Context& context) {
    if (FunctionsWindow* window = functionsWindow(context))
        return *window;
    Window* main = context.windows.find(calc::mainWindowName);
    if (!main)
        throw Error("The calculator is not open.", calc::mainWindowName);
    main->control("sci").click();
    // Looked up again, because the click gives no sign of whether a window came of it.
    if (FunctionsWindow* window = functionsWindow(context))
        return *window;
    throw Error("The functions window could not be opened.");
}

// Cuts a numeric key to two characters, enough for the slots 1 to 24.
QString keyName(const Value& key) {
    return key.isNumber() ? fixedText(key.number()).left(2) : key.text();
}

bool isAmong(const QString& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names) {
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

/// Presses a key; one that is missing or whose action fails is reported, and the command goes on.
void pressOrReport(Context& context, Control* key, bool right) {
    try {
        // Thrown inside the try, so that a missing key and a failing action share one message.
        if (!key)
            throw Error("Button Not Found");
        right ? key->rightClick() : key->click();
    } catch (const Error&) {
        context.prompts.waitMessage("Button Not Found");
    }
}

void pressOnPage(Context& context, FunctionsWindow& window, int page, const QString& name, const Value& scope,
                 bool right) {
    // Page 0 stands for the keys above the pages: no tab is changed, and the press is a plain
    // click whatever the last argument says.
    if (page == 0)
        return pressOrReport(context, window.findControl(name), false);
    window.showPage(page);
    Page& shown = window.page(page);
    const QString key = name.toLower();
    if (page == 1 && isAmong(key, {"payment", "futval", "discann", "loanaff", "npv", "fvpi"}))
        return shown.control(key).click();
    if (page == 2) {
        // The scope has to be set before the key is pressed, as the statistic is taken over it. A
        // scope that is not text leaves the present choice alone.
        if (scope.isText())
            window.setScope(scopeOfWord(scope.text()));
        if (isAmong(key, {"sum", "mean", "min", "max", "variance", "stdev", "med", "range"}))
            shown.control(key).click();
        return;
    }
    if (page == 3 || page == 4)
        return pressOrReport(context, shown.findControl(key), right);
    // Text that is not a number becomes 0, which fails the range test, so nothing is pressed.
    const int slot = key.toInt();
    if (page == 5 && slot >= 1 && slot <= 24)
        shown.control("UDF" + QString::number(slot)).click();
}

void pressByName(Context& context, const QString& name, bool right) {
    FunctionsWindow& window = openedWindow(context);
    Control* key = window.findControl(name);
    try {
        if (!key)
            throw Error("not found");
        // A disabled key is passed over without a message; a missing one is reported.
        if (key->isEnabled())
            right ? key->rightClick() : key->click();
    } catch (const Error&) {
        context.prompts.waitMessage("Error Condition: Function " + lib::quoted(name) + " not found");
    }
}

} // namespace

void addFunctionsCommands(Context& context) {
    const auto commands = context.routines.category("Calculator");
    commands.add(
        "CalcOpenSciFm(close)",
        [&context](bool close) {
            if (close)
                context.windows.close(published);
            else
                openedWindow(context);
        },
        "Opens the functions window, or closes it.");
    commands.add(
        "SciFmFn(page, key, scope, right)",
        [&context](int page, const Value& key, const Value& scope, bool right) {
            // Noted before the next call, which opens the window and would make the answer true in
            // either case.
            const bool wasOpen = functionsWindow(context) != nullptr;
            FunctionsWindow& window = openedWindow(context);
            if (!wasOpen)
                window.hide();
            // Closes the window again on leaving, even when a press throws, but leaves one that
            // the user had open.
            const auto closeAgain = qScopeGuard([&context, wasOpen] {
                if (!wasOpen)
                    context.windows.close(published);
            });
            if (page >= 0 && page <= 5)
                pressOnPage(context, window, page, keyName(key), scope, right);
        },
        "Presses a key of the functions window by its page and name.");
    // Unlike SciFmFn, this leaves the window open when it had to open it.
    commands.add(
        "DoMathFn(name, right)",
        [&context](const QString& name, bool right) { pressByName(context, name, right); },
        "Presses an enabled key of the functions window by its name.");
    commands.add(
        "ClickUdfButton(slot)",
        [&context](int slot) -> Value {
            // An empty result means that the window is closed. True means that it is open, even
            // when the slot has no key or no caption and nothing was pressed.
            FunctionsWindow* window = functionsWindow(context);
            if (!window)
                return Value();
            Control* key = window->page(5).findControl("UDF" + QString::number(slot));
            if (key && !key->caption().trimmed().isEmpty())
                key->click();
            return true;
        },
        "Presses the key of a user's function that shows a caption.");
    commands.add(
        "EnableButton(key, window, enable, number)",
        [](Object& key, const Value& window, bool enable, int number) {
            if (!window.isObject())
                return;
            // True marks the finance window as closed: the launcher gets the closed color and its
            // close key is hidden. False does the reverse.
            key.setMember("BackColor", colorNumber(enable ? colors::windowClosed : colors::windowOpen));
            const std::span<const LauncherKey> launchers = launcherKeys();
            auto* functions = dynamic_cast<FunctionsWindow*>(window.object().get());
            // The cast gives null for another kind of window; then, or with a number outside the
            // table, the color is the sole change.
            if (functions && number >= 1 && number <= std::ssize(launchers))
                functions->page(1).control(launchers[number - 1].closeKey).setVisible(!enable);
        },
        "Shows a finance launcher as its window opens or closes.");
    commands.add(
        "CheckSciFnOpen()", [&context] { return functionsWindow(context) != nullptr; },
        "Whether the functions window is open.");
    commands.add(
        "CheckSciFmFn()",
        [&context] {
            if (FunctionsWindow* window = functionsWindow(context))
                window->enableKeys();
        },
        "Has the functions window enable its keys for the value on display.");
}

} // namespace nb::math
