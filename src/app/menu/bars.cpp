/*
 * Turns prompts into menu bars whose actions call the calculator, the main window, the script
 * routines or the window registry. Actions, places and conditions are closures evaluated when they
 * are called, so they see the state of that moment. Many of them capture this Bars object, which
 * must therefore outlive the menus made from it. Names passed as const char* are kept as pointers
 * and must live as long, as literals do.
 */
#include "app/menu/bars.h"

#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "platform/script/routines.h"
#include "platform/script/script_object.h"
#include "platform/ui/window_registry.h"

namespace nb::app::menu {

Bars::Bars(calc::MainWindow& window) : window_(window) {}

calc::Calculator& Bars::calculator() const {
    return window_.calculator();
}

// Does nothing until setPadOpener has supplied an opener.
void Bars::reopenPad(const QString& prompt) const {
    if (padOpener_)
        padOpener_(prompt);
}

MenuItem Bars::unary(QString prompt, const char* operation) const {
    return bar(std::move(prompt), [this, operation] { calculator().applyUnary(operation); });
}

// The argument list is copied into the action, so the bar can be chosen again and again with the
// same values.
MenuItem Bars::calls(QString prompt, const char* member, std::vector<Value> arguments) const {
    return bar(std::move(prompt), [this, member, arguments] {
        window_.callMember(member, {arguments.begin(), arguments.end()});
    });
}

MenuItem Bars::runs(QString prompt, const char* routine, std::vector<Value> arguments) const {
    Routines& routines = window_.context().routines;
    return bar(std::move(prompt), [&routines, routine, arguments] {
        routines.call(routine, {arguments.begin(), arguments.end()});
    });
}

// The key is looked up at each choice, not when the bar is made, so a key added to the window
// later is still found.
MenuItem Bars::clicks(QString prompt, const char* key) const {
    return bar(std::move(prompt), [this, key] {
        if (Control* found = window_.findControl(key))
            found->click();
    });
}

MenuItem Bars::converts(QString prompt, int number) const {
    return bar(std::move(prompt), [this, number] { calculator().convertByNumber(number); });
}

MenuItem Bars::shows(QString prompt, const char* code) const {
    return bar(std::move(prompt), [this, code] { calculator().convert(code); });
}

MenuItem Bars::opens(QString prompt, const char* module, Place arguments) const {
    WindowRegistry& windows = window_.context().windows;
    return bar(std::move(prompt),
               [&windows, module, arguments] {
                   // An empty Place means no position: the window is opened with an empty argument
                   // list. Otherwise the position is worked out now, after any move of the main
                   // window.
                   windows.open(module, arguments ? arguments() : std::vector<Value>{});
               })
        .disabledWhen([&windows, module] { return !windows.mayKnow(module) || windows.isOpen(module); });
}

MenuItem Bars::opensAnother(QString prompt, const char* module) const {
    WindowRegistry& windows = window_.context().windows;
    return bar(std::move(prompt), [&windows, module] { windows.open(module); })
        .disabledWhen([&windows, module] { return !windows.mayKnow(module); });
}

// With the main window at left 100, top 50 and width 300, the place is 400, 50.
Bars::Place Bars::besideWindow() const {
    return [this] { return std::vector<Value>{window_.left() + window_.width(), window_.top()}; };
}

// With the main window at 100, 50, an offset of 20, 30 gives 120, 80.
Bars::Place Bars::offsetBy(int left, int top) const {
    return [this, left, top] { return std::vector<Value>{window_.left() + left, window_.top() + top}; };
}

// Tests for anything but Decimal, so a further number mode would count here too.
Bars::Condition Bars::timeOrBinary() const {
    return [this] { return calculator().mode() != calc::NumberMode::Decimal; };
}

Bars::Condition Bars::timeMode() const {
    return [this] { return calculator().mode() == calc::NumberMode::Time; };
}

Bars::Condition Bars::isOpen(const char* name) const {
    return [this, name] { return window_.context().windows.isOpen(name); };
}

// The function pointer is called on the active value's flags at each test; it must not be null.
Bars::Condition Bars::valueIs(bool (*outside)(const calc::ValueFlags&)) const {
    return [this, outside] { return outside(calculator().state().flags); };
}

// Both conditions are moved into the result, which owns them. The second is not evaluated when the
// first is true.
MenuItem::Condition either(MenuItem::Condition first, MenuItem::Condition second) {
    return [first = std::move(first), second = std::move(second)] { return first() || second(); };
}

} // namespace nb::app::menu
