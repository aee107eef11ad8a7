/*
 * Describes the keypad as data: each row gives a key's name, caption, cell, look, state and
 * actions. The small functions before the table build those actions, which receive the calculator
 * when they run, so the table is tied to none. keypadKeys() fills the table at its first call and
 * returns the same vector from then on, which lets callers hold references to its rows.
 */
#include "calc/window/keys/keypad_table.h"

#include "calc/engine/calculator.h"
#include "platform/ui/captions.h"

namespace nb::calc {
namespace {

using Press = KeypadKey::Press;

// Captures the operator by value, because the action runs long after this function has returned.
Press binary(Operator op) {
    return [op](Calculator& calculator) { calculator.press(op); };
}

// The action keeps the pointer, not a copy of the text. A string literal lasts as long as the
// program; the characters of a temporary string would be gone by the first click.
Press unary(const char* operation) {
    return [operation](Calculator& calculator) { calculator.applyUnary(operation); };
}

/// Inside an exponent the key changes the entry's sign.
void minus(Calculator& calculator) {
    // The right-click of "+" uses this function too, so it follows the same rule as the "-" key.
    if (calculator.state().typingExponent)
        calculator.type('-');
    else
        calculator.press(Operator::Subtract);
}

void clearAll(Calculator& calculator) {
    calculator.clearAll();
}

KeypadKey entryKey(QChar character, KeypadKey::Cell cell) {
    const auto type = [character](Calculator& calculator) { calculator.type(character); };
    // The sign is typed before the digit: a right-click on "7" sends '-' and then '7'.
    const auto negateAndType = [character](Calculator& calculator) {
        calculator.type('-');
        calculator.type(character);
    };
    KeypadKey key{entryKeyName(character), character, cell, KeyFamily::Digit, {}, type, negateAndType};
    // The point keeps both actions but returns early, so it gets neither the digits' tooltip nor
    // their state.
    if (character == '.') {
        key.caption = "•";
        key.state = CalcKey::Point;
        return key;
    }
    key.toolTip = "Right-click to negate entered value with new digit (without formatting)";
    // Compares character codes, so '2' to '9' share one state that can disable them, while '0' and
    // '1' have none and stay enabled.
    if (character > '1')
        key.state = CalcKey::HigherDigits;
    return key;
}

} // namespace

// A key's place comes from its cell, not from its turn in the table. Columns 0 to 2 are the
// functions, 3 to 6 the digits, clear keys and operators. The cell at row 0, column 0 and the
// functions' part of row 4 must stay free, because Keypad::layout() puts its corner key and footer
// there. The fields are given by position, so a row without a right-click action needs {} there
// before its tooltip.
const std::vector<KeypadKey>& keypadKeys() {
    using Family = KeyFamily;
    // clang-format off
    static const std::vector<KeypadKey> keys{
        entryKey('7', {1, 3}), entryKey('8', {1, 4}), entryKey('9', {1, 5}),
        entryKey('4', {2, 3}), entryKey('5', {2, 4}), entryKey('6', {2, 5}),
        entryKey('1', {3, 3}), entryKey('2', {3, 4}), entryKey('3', {3, 5}),
        entryKey('0', {4, 4}), entryKey('.', {4, 5}),
        {signKeyName, "±", {4, 3}, Family::Digit, {}, unary("Minus"), {}, "Invert sign"},

        {"Command19", "Clr",  {0, 3}, Family::Clear, CalcKey::Clear,      clearAll,                {}, "Clear All Levels", 'L'},
        {"Command25", "Ce",   {0, 4}, Family::Clear, CalcKey::ClearEntry, &Calculator::clearEntry, {}, "Clear this level", 'C'},
        {"Command24", "Back", {0, 5}, Family::Clear, CalcKey::Back,       &Calculator::back,       {}, "Erase last digit", 'K'},

        {"Command15", "÷", {0, 6}, Family::Operator, CalcKey::Divide,
         binary(Operator::Divide), binary(Operator::Multiply), twoPartTip("Divide", "Multiply")},
        {"Command14", "X", {1, 6}, Family::Operator, CalcKey::Multiply,
         binary(Operator::Multiply), binary(Operator::Divide), twoPartTip("Multiply", "Divide")},
        {"Command13", "-", {2, 6}, Family::Operator, CalcKey::Subtract,
         minus, binary(Operator::Add), twoPartTip("Subtract", "Add")},
        {"Command12", "+", {3, 6}, Family::Operator, CalcKey::Add,
         binary(Operator::Add), minus, twoPartTip("Add", "Subtract")},
        {"Command16", "=", {4, 6}, Family::Equals, CalcKey::Equals, binary(Operator::Equals)},

        {"Command29", "π", {0, 1}, Family::Function, CalcKey::Pi, unary("PI"), unary("E"), twoPartTip("Pi", "e")},
        {"Command27", "!", {0, 2}, Family::Function, CalcKey::Factorial, unary("!"), {}, "n Factorial"},
        {"Command20", "√", {1, 0}, Family::Function, CalcKey::SquareRoot,
         unary("SQRT"), unary("SQR"), twoPartTip("Square Root", "Square")},
        {"Command21", "X²", {1, 1}, Family::Function, CalcKey::Square,
         unary("SQR"), unary("SQRT"), twoPartTip("X Squared", "square root if value >= 0")},
        {"Command22", "X³", {1, 2}, Family::Function, CalcKey::Cube,
         unary("CUBE"), unary("CUBRT"), twoPartTip("cube", "cube root")},
        {"Command28", "1/x", {2, 0}, Family::Function, CalcKey::Reciprocal, unary("INV"), {}, "Invert x"},
        {"Command23", "X^Y", {2, 1}, Family::Function, CalcKey::Power, binary(Operator::Power), binary(Operator::Root),
         twoPartTip("X raised  to the power of Y", "the Yth root of X (fn = \"~\")")},
        {"Command57", "E", {2, 2}, Family::Function, {}, binary(Operator::Exponent), {}, "Exponent Function"},
        {"Command17", "(", {3, 0}, Family::Function, CalcKey::OpenBracket, binary(Operator::OpenBracket)},
        {"Command18", ")", {3, 1}, Family::Function, CalcKey::CloseBracket, binary(Operator::CloseBracket)},
        {"Command80", "%", {3, 2}, Family::Function, {}, binary(Operator::Modulus), binary(Operator::Quotient),
         twoPartTip("Modulus Function", "quotient of x/y (fn = ':')")},
    };
    // clang-format on
    return keys;
}

QString entryKeyName(QChar character) {
    // The order of this string makes the names: '1' is at index 0 and gives "Command1", '0' at
    // index 9 gives "Command10", and '.' gives "Command11". A character that is not found has
    // index -1 and gets an empty name.
    const qsizetype index = QString("1234567890.").indexOf(character);
    return index < 0 ? QString() : QString("Command%1").arg(index + 1);
}

} // namespace nb::calc
