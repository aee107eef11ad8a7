#pragma once

#include "platform/core/value.h"
#include "platform/ui/menus/menu.h"

#include <functional>
#include <vector>

namespace nb::calc {
class Calculator;
class MainWindow;
struct ValueFlags;
} // namespace nb::calc

namespace nb::app::menu {

/// Makes the bars of the main menu. Each reaches the calculator, the memory or a window by the same
/// call as the keys and scripts do, so a bar holds no logic of its own.
class Bars {
public:
    using Condition = MenuItem::Condition;
    using Place = std::function<std::vector<Value>()>;

    explicit Bars(calc::MainWindow& window);

    calc::MainWindow& window() const { return window_; }
    /// Drops a pad down again once the chosen bar has acted, so that the user is where he was.
    void reopenPad(const QString& prompt) const;
    void setPadOpener(std::function<void(const QString&)> opener) { padOpener_ = std::move(opener); }
    calc::Calculator& calculator() const;

    /// Applies a unary operation of the calculator: "SIN", "RAND()".
    MenuItem unary(QString prompt, const char* operation) const;
    /// Calls a member of the main window, as a script would.
    MenuItem calls(QString prompt, const char* member, std::vector<Value> arguments = {}) const;
    /// Calls a routine of the library by name.
    MenuItem runs(QString prompt, const char* routine, std::vector<Value> arguments) const;
    /// Clicks a key of the main window; does nothing while no panel has put the key there.
    MenuItem clicks(QString prompt, const char* key) const;
    /// Applies one of the library's numbered conversions.
    MenuItem converts(QString prompt, int number) const;
    /// Applies a display conversion by its code: "hr.mm-m".
    MenuItem shows(QString prompt, const char* code) const;
    /// Opens a window by module name. The bar is disabled while the window is open, and while no
    /// subsystem has registered it.
    MenuItem opens(QString prompt, const char* module, Place arguments = {}) const;
    /// The same for a window that may be open many times: only a module that nobody registered
    /// disables the bar.
    MenuItem opensAnother(QString prompt, const char* module) const;

    /// The main window's left edge plus its width, and its top: a window beside it.
    Place besideWindow() const;
    /// The main window's left and top, moved by an offset.
    Place offsetBy(int left, int top) const;

    /// The number mode is time or binary.
    Condition timeOrBinary() const;
    Condition timeMode() const;
    /// The window of that name is open.
    Condition isOpen(const char* name) const;
    /// The active value lies outside a function's domain, as its flags tell.
    Condition valueIs(bool (*outside)(const calc::ValueFlags&)) const;

private:
    calc::MainWindow& window_;
    std::function<void(const QString&)> padOpener_;
};

/// Either condition.
MenuItem::Condition either(MenuItem::Condition first, MenuItem::Condition second);

} // namespace nb::app::menu
