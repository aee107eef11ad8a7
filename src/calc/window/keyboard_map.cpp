/*
 * Maps key codes to commands on the main window. The table is built at the first stroke and then
 * only read; its commands press controls by name, or call the calculator or the window's methods.
 * An E with a modifier is dealt with before the lookup, because the code alone cannot tell it from
 * one typed with Caps Lock.
 */
#include "calc/window/keyboard_map.h"

#include "calc/engine/calculator.h"
#include "calc/window/keys/keypad_table.h"
#include "calc/window/main_window.h"
#include "platform/ui/window_registry.h"

#include <map>

namespace nb::calc {
namespace {

using Command = std::function<void(MainWindow&)>;

/// The code of Ctrl with a letter. The navigation keys share these codes.
constexpr int ctrl(char letter) {
    // ctrl('S') is 83 - 65 + 1 = 19. The letter has to be a capital: ctrl('s') would give 51, the
    // code of the digit 3. The signs after Z work too, so ctrl(']') is 29.
    return letter - 'A' + 1;
}

/// A key that a panel has not put on the window does nothing.
Command click(const QString& key) {
    return [key](MainWindow& window) {
        if (Control* found = window.findControl(key))
            found->click();
    };
}

Command rightClick(const QString& key) {
    return [key](MainWindow& window) {
        if (Control* found = window.findControl(key))
            found->rightClick();
    };
}

Command unary(const char* operation) {
    // The pointer is kept, not a copy of the text, so the name has to be a string literal or live
    // as long as the table.
    return [operation](MainWindow& window) { window.calculator().applyUnary(operation); };
}

template <class... Given>
Command call(const char* method, Given... arguments) {
    // The arguments are copied into the command, which runs long after this call has returned.
    return [=](MainWindow& window) { callMethod(window, method, {arguments...}); };
}

void changeEntrySign(MainWindow& window) {
    window.calculator().type('-');
}

void typeExponentMark(MainWindow& window) {
    // A number takes one exponent mark, so a second one is ignored while the exponent is being
    // typed.
    if (!window.calculator().state().typingExponent)
        window.calculator().type('E');
}

void typePoint(MainWindow& window) {
    // Commands made by click() do not look at whether the key is enabled; this one does. control()
    // gives a reference, so the key has to exist.
    if (Control& key = window.control(entryKeyName('.')); key.isEnabled())
        key.click();
}

void openBinaryFunctions(MainWindow& window) {
    WindowRegistry& windows = window.context().windows;
    // An open window is left as it is, not opened a second time.
    if (!windows.isOpen("binaryfunctions"))
        windows.open("binaryfunctions", {window.top(), window.left()});
}

void addDigits(std::map<int, Command>& commands) {
    for (const QChar digit : QString("0123456789"))
        commands[digit.unicode()] = click(entryKeyName(digit));
    // What Shift makes of 1 to 9 on a US keyboard.
    char digit = '1';
    // The digit moves on with each sign: "!" right-clicks the key of 1 and "(" that of 9. The sign
    // for 0, ")", is left out because it has its own entry in makeCommands().
    for (const QChar shifted : QString("!@#$%^&*("))
        commands[shifted.unicode()] = rightClick(entryKeyName(digit++));
}

std::map<int, Command> makeCommands() {
    constexpr int cellsAfterTheEighth = 4;
    // Each code may stand here once. Of two entries with the same code the map keeps one, without
    // an error, while addDigits() writes over what it finds.
    std::map<int, Command> commands{
        {'_', changeEntrySign},
        {'e', typeExponentMark},
        {'.', typePoint},
        {'+', click("Command12")},
        {'-', click("Command13")},
        {'x', click("Command14")},
        {'X', click("Command14")},
        {'/', click("Command15")},
        {'=', click("Command16")},
        {'~', rightClick("Command23")},
        {':', rightClick("Command80")},
        {'E', click("Command57")},
        {'{', click("Command17")},
        {'[', click("Command17")},
        {')', click("Command18")},
        {'}', click("Command18")},
        {']', click("Command18")},

        {ctrl('S'), unary("SIN")},
        {ctrl('C'), unary("COS")},
        {ctrl('A'), unary("ASIN")},
        {ctrl('V'), unary("ACOS")},
        {ctrl('N'), unary("ATAN")},
        {ctrl('L'), unary("LN")},
        {ctrl('G'), unary("LOG")},
        {ctrl('X'), unary("INVLOG")},
        {ctrl('O'), unary("Round")},

        {'c', click("Command71")},
        {'u', click("Command72")},
        {'i', click("Command73")},
        {keycode::ctrlUp, call("SortMemory", true)},
        {keycode::ctrlDown, call("SortMemory", false)},
        {ctrl(']'), call("Randomize", false)},
        {ctrl('\\'), call("Randomize", true)},
        {ctrl('Z'), call("CompressMem")},
        {ctrl('R'), call("RenumMem")},
        {ctrl('T'), call("ClearAllMem", cellsAfterTheEighth)},
        {ctrl('E'), call("EliminateDuplicateValues")},
        {ctrl('B'), click("Command85")},
        {ctrl('P'), click("Command76")},

        {keycode::enter, click("sci")},
        {ctrl('D'), openBinaryFunctions},
    };
    addDigits(commands);
    return commands;
}

} // namespace

void runKeyboardMap(MainWindow& window, const KeyStroke& stroke) {
    // An "E" without a modifier comes from Caps Lock, and is the operator.
    if (stroke.code == 'E' && stroke.held != Held::None && !window.calculator().state().typingExponent)
        return typeExponentMark(window);

    // One table serves every window, since a command gets its window as an argument and captures
    // none.
    static const std::map<int, Command> commands = makeCommands();
    if (const auto found = commands.find(stroke.code); found != commands.end())
        found->second(window);
}

} // namespace nb::calc
