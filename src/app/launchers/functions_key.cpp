/*
 * Adds the f(x) key to the main window, which opens the functions window or closes it if it is
 * open. The key's enabled state is worked out again when the calculator reports a change and when
 * new kinds of window are registered.
 */
#include "app/launchers/launchers.h"
#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "platform/script/script_object.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

// The registry opens the window by its module name but finds and closes it by the name it goes by
// once open, so the two must stay a pair.
constexpr auto functionsModule = "otherfunctions3";
constexpr auto functionsWindow = "oSciFm";

} // namespace

void addFunctionsKey(calc::MainWindow& window) {
    WindowRegistry& windows = window.context().windows;
    auto& key = window.add<Key>("sci", "f(x)");
    key.setCompact();
    key.setExpanding();
    key.showsOpenWindow(functionsWindow);
    key.setToolTip([&windows] {
        return windows.isOpen(functionsWindow) ? "Click to close Scientific Functions Window"
                                               : "Click to display Scientific Functions Window";
    });
    key.onClick([&window, &windows] {
        if (windows.isOpen(functionsWindow))
            windows.close(functionsWindow);
        else
            windows.open(functionsModule, {window.top(), window.left()});
        // Runs after opening and closing alike, as both change which companions there are to dock.
        window.dockCompanions();
    });
    // The functions work on decimal values only.
    const auto follow = [&window, &windows, &key] {
        key.setEnabled(windows.mayKnow(functionsModule) &&
                       window.calculator().mode() == calc::NumberMode::Decimal);
    };
    window.followCalculator(follow);
    // The window keeps the connection, so `follow`, which holds references to the window and the
    // key, is tied to the window's lifetime.
    window.keep(windows.kindsAdded.connect(follow));
    window.addAt(calc::Slot::FunctionKey, key);
    // Brings the functions window's keys in line with a value or a memory that has changed.
    window.addMethod("CheckSciFmFn()", [&windows] {
        if (Window* functions = windows.find(functionsWindow))
            callMethod(*functions, "EnableNZFN", {});
    });
}

} // namespace nb::app
