#pragma once

#include "calc/engine/key_states.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nb::calc {

class Calculator;

/// The keypad's rows, and the columns of its block of functions; the other keys follow those.
inline constexpr int keypadRows = 5;
inline constexpr int functionColumns = 3;

/// The family of a key, which decides its look.
enum class KeyFamily { Digit, Operator, Equals, Function, Clear };

/// One key of the keypad.
struct KeypadKey {
    using Press = std::function<void(Calculator&)>;

    struct Cell {
        int row;
        int column;
    };

    QString name;
    QString caption;
    Cell cell;
    KeyFamily family;
    /// What enables it; without one it is always enabled.
    std::optional<CalcKey> state;
    Press click;
    Press rightClick = {};
    QString toolTip = {};
    QChar accessKey = {};
};

/// The sign key, whose click takes a flag for a pasted number.
inline constexpr const char* signKeyName = "plusminus";

/// Every key of the keypad.
const std::vector<KeypadKey>& keypadKeys();

/// The name of the key that types a digit or the point; empty for any other character.
QString entryKeyName(QChar character);

} // namespace nb::calc
