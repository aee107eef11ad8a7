#pragma once

#include <QString>

#include <optional>

namespace nb {
class Control;
class Window;
} // namespace nb

namespace nb::tools {
class ToolWindow;
}

namespace nb::time {

/// The minutes that "<< Calc" takes from the calculator: its active value's magnitude, rounded, or
/// nothing above 201 hours or without a main window.
std::optional<qint64> minutesFromCalculator(const tools::ToolWindow& window);

/// The tooltip of "<< Calc". The calculator first takes over an entry being typed, as when the
/// pointer comes onto the key.
void explainTakingFromCalculator(tools::ToolWindow& window, Control& key);

/// The tooltip of ">> Calc": A in double quotes and, outside time mode, its minutes and `unit`.
QString toCalculatorTip(const tools::ToolWindow& window, const QString& shown, qint64 minutes,
                        const QString& unit);

bool hasMainWindow(const tools::ToolWindow& window);

/// Puts a calculator window left of the main window, moving that right when there is no room, and
/// `drop` pixels below the centre of the screen.
void placeLeftOfMainWindow(Window& window, int drop);

} // namespace nb::time
