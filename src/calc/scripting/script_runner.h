#pragma once

#include "platform/core/value.h"

#include <QString>

#include <optional>

namespace nb {
struct Context;
class Error;
} // namespace nb

namespace nb::calc {

class MainWindow;

/// The title of the warning that reports a script's error.
inline constexpr const char* scriptErrorTitle = "Execution Halted -Error Condition";

/// The text of that warning: the message, and the detail if there is one.
QString scriptErrorText(const Error& error);

/// Runs a script and gives its result, or reports its error to the user and gives nothing.
std::optional<Value> runScript(Context& context, const QString& script);

/// Registers the routines that run a script once, or at every tick of the script timer.
void addScriptRunners(Context& context);

/// Gives the main window the script timer, `Timer4`.
void addScriptTimer(MainWindow& window);

} // namespace nb::calc
