/*
 * Lets scripts work the calculator by clicking the controls of its main window, so a command takes
 * the same path as a user's click. Simple commands come from a table that pairs a routine name
 * with a key and a mouse button. Others pick their keys from a text, or pass arguments on to the
 * click. The reading routines also reach the active level through the main window.
 */
#include "calc/scripting/key_commands.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "calc/window/keys/keypad_table.h"
#include "calc/window/main_window.h"
#include "platform/script/routines.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::calc {
namespace {

// One routine and the click it stands for. A key can serve two routines through its two buttons:
// `Command23` is `CalcRTP` on the left and `Calcnthroot` on the right.
struct KeyCommand {
    const char* name;
    const char* key;
    MouseButton button;
    const char* help;
};

constexpr KeyCommand keyCommands[] = {
    {"CalcEqual", "Command16", MouseButton::Left, "Completes the calculation."},
    {"CalcClear", "Command19", MouseButton::Left, "Clears all levels."},
    {"CalcRTP", "Command23", MouseButton::Left, "Enters the operator that raises to a power."},
    {"Calcnthroot", "Command23", MouseButton::Right, "Enters the operator that takes the n-th root."},
    {"CalcFactorial", "Command27", MouseButton::Left, "Takes the factorial of the active level."},
    {"CalcExponent", "Command57", MouseButton::Left,
     "Enters the operator that multiplies by a power of ten."},
    {"CalcModulus", "Command80", MouseButton::Left, "Enters the modulus operator."},
    {"CalcQuotient", "Command80", MouseButton::Right, "Enters the operator for the whole quotient."},
    {"CalcSqrt", "Command20", MouseButton::Left, "Takes the square root of the active level."},
    {"CalcSqr", "Command20", MouseButton::Right, "Squares the active level."},
    {"CalcCube", "Command22", MouseButton::Left, "Cubes the active level."},
    {"CalcCubeRt", "Command22", MouseButton::Right, "Takes the cube root of the active level."},
};

constexpr auto memoryChartKey = "Command85";

constexpr std::pair<const char*, const char*> operatorKeys[] = {
    {"+", "Command12"}, {"-", "Command13"}, {"x", "Command14"}, {"/", "Command15"}};

void press(Context& context, const QString& keyName, MouseButton button = MouseButton::Left) {
    Control& key = mainWindow(context).control(keyName);
    if (button == MouseButton::Left)
        key.click();
    else
        key.rightClick();
}

// The arguments go to the key's click as they are, so an empty list is a click without a chart
// type.
void chartMemory(Context& context, Arguments chartType) {
    mainWindow(context).control(memoryChartKey).click({chartType.begin(), chartType.end()});
}

void typeDigits(Context& context, const QString& digits) {
    if (!context.windows.isOpen(mainWindowName))
        return;
    for (const QChar character : digits) {
        // A character without a key is passed over and typing goes on: "-12" presses the keys for
        // 1 and 2.
        if (const QString key = entryKeyName(character); !key.isEmpty())
            press(context, key);
    }
}

// Multiplication is the letter "x". A symbol that is not in the table presses nothing and raises
// no error.
void pressOperator(Context& context, const QString& symbol) {
    for (const auto& [known, key] : operatorKeys) {
        if (symbol == known)
            press(context, key);
    }
}

QString copyValue(Context& context) {
    // The click has to come first, since it is what fills the clipboard that is read next.
    // Whatever was on the clipboard before is lost.
    press(context, "Copy");
    return QGuiApplication::clipboard()->text();
}

// Gives a reference into the calculator's state, so callers should take the field they need at
// once and not keep the level.
const Level& activeLevel(Context& context) {
    return mainWindow(context).calculator().state().levels.active();
}

} // namespace

void addKeyCommands(Context& context) {
    const auto routines = context.routines.category("Calculator");
    // The handler keeps a reference to `command`, which stays valid because the table has static
    // storage.
    for (const KeyCommand& command : keyCommands)
        routines.add(
            command.name, [&] { press(context, command.key, command.button); }, command.help);

    routines.add(
        "ValToCalc(digits)", [&](const QString& digits) { typeDigits(context, digits); },
        "Presses the keys for the digits and points of a text; a sign is skipped.");
    routines.add(
        "CalcFunction(operator)", [&](const QString& symbol) { pressOperator(context, symbol); },
        R"(Presses the operator key "+", "-", "x" or "/".)");
    routines.add(
        "CalcChartMemory(chartType)", [&](Arguments chartType) { chartMemory(context, chartType); },
        "Charts the memory values in the chart type at that position of the list, or in the sixth.");
    routines.add(
        "ChartMemory()",
        [&] {
            if (context.windows.isOpen(mainWindowName))
                chartMemory(context, {});
        },
        "Charts the memory values, when the calculator is open.");
    for (const char* name : {"CalcCopyValue", "nCalcValueCopy"})
        routines.add(
            name, [&] { return copyValue(context); }, "Copies the active level's text and gives it.");
    routines.add(
        "GetCalcValuen", [&] { return activeLevel(context).value; }, "The active level's value.");
    routines.add(
        "GetCalcValuec", [&] { return activeLevel(context).text; }, "The active level's text.");
}

} // namespace nb::calc
