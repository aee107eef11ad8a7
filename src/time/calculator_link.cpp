/*
 * Links the time windows to the calculator: it reads minutes from the calculator's value, words
 * the tooltips for transfers in both directions and places a window beside the main one. The
 * tooltip for taking a value calls the same reading function as the transfer limit, so its refusal
 * text follows that limit.
 */
#include "time/calculator_link.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "lib/text/phrases.h"
#include "platform/ui/window_registry.h"
#include "time/difference/clock_time.h"
#include "tools/tool_window.h"

#include <cmath>

namespace nb::time {
namespace {

/// 201 hours. A value up to 202 hours is refused as well, though the tooltip never said it would be taken.
constexpr double mostMinutesTaken = 12060;

constexpr int gapToMainWindow = 10;
constexpr int roomAtTheLeft = 20;

} // namespace

void placeLeftOfMainWindow(Window& window, int drop) {
    window.center();
    int wantedLeft = window.left();
    if (Window* mainWindow = window.context().windows.find(calc::mainWindowName)) {
        // With a window 300 wide and the main window at 200, the main window first goes to 330.
        // Its left edge is then read again, which puts this window at 20.
        if (mainWindow->left() < window.width() + gapToMainWindow)
            mainWindow->moveTo(roomAtTheLeft + window.width() + gapToMainWindow, mainWindow->top());
        wantedLeft = mainWindow->left() - window.width() - gapToMainWindow;
    }
    window.moveTo(wantedLeft, window.top() + drop);
}

bool hasMainWindow(const tools::ToolWindow& window) {
    return window.context().windows.isOpen(calc::mainWindowName);
}

std::optional<qint64> minutesFromCalculator(const tools::ToolWindow& window) {
    if (!hasMainWindow(window))
        return {};
    const double magnitude = std::fabs(window.calculator().value());
    // The limit applies before rounding: 12060.2 is refused although it would round to 12060.
    if (magnitude > mostMinutesTaken)
        return {};
    return static_cast<qint64>(std::round(magnitude));
}

void explainTakingFromCalculator(tools::ToolWindow& window, Control& key) {
    // Both callbacks hold the window by reference, so it must live as long as the key can call
    // them.
    key.onHover([&window](bool over) {
        // The main window is tested first, so the calculator is not asked for anything without
        // one.
        if (over && hasMainWindow(window) && window.calculator().isTyping())
            window.calculator().finishEntry();
    });
    key.setToolTip([&window]() -> QString {
        if (!hasMainWindow(window))
            return {};
        const std::optional<qint64> minutes = minutesFromCalculator(window);
        if (!minutes)
            return "Value to transfer exceeds limit allowed";
        // The text carries the sign but the transfer takes the magnitude, so a leading minus is
        // dropped.
        QString shown = window.calculator().text().trimmed();
        if (shown.startsWith('-'))
            shown.remove(0, 1);
        if (window.calculator().mode() == calc::NumberMode::Time)
            return "Transfer " + lib::quoted(shown) + " from calc to time input values";
        return "Transfer " + lib::quoted(shown) + " minutes as " + lib::quoted(hoursAndMinutes(*minutes)) +
               " from calc and put into hrs:min";
    });
}

QString toCalculatorTip(const tools::ToolWindow& window, const QString& shown, qint64 minutes,
                        const QString& unit) {
    QString tip = "Transfer " + lib::quoted(shown) + " to Calc ";
    if (window.calculator().mode() != calc::NumberMode::Time)
        tip += "as " + lib::quoted(QString::number(minutes)) + ' ' + unit;
    return tip;
}

} // namespace nb::time
