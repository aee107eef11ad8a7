#pragma once

#include "calc/engine/display_format.h"
#include "calc/engine/key_states.h"
#include "calc/engine/levels.h"
#include "calc/engine/operator_stack.h"
#include "calc/engine/value_flags.h"

namespace nb::calc {

/// The numbers that some unary operations take besides the active value.
struct FunctionParameters {
    AngleUnit angleUnit = AngleUnit::Radians;
    double logarithmBase = 2;
    double increment = 1;
    double decrement = 1;
    double pickedPrime = 0;
};

/// All that the calculator holds, for views to draw.
struct CalculatorState {
    Levels levels;
    OperatorStack operators;
    /// The active level's value and formatted text, up to date even while an entry is typed.
    Operand current;

    DisplayFormat format;
    DisplayPicture picture;
    /// The decimals list's position in decimal mode, which time and binary mode leave alone.
    int decimalModePosition = defaultFormatPosition;
    /// The decimals of the picture that every unary operation puts back.
    QString unaryPictureDecimals = DisplayPicture{}.decimals;
    /// A second point moves the entry's point instead of being refused.
    bool decimalOverwrite = false;
    FunctionParameters parameters;

    KeyStates keys;
    ValueFlags flags;

    bool showsResult = false;     ///< The next character starts a new entry.
    bool typingExponent = false;  ///< The entry holds an exponent mark, so "-" changes its sign.
    bool dividePending = false;   ///< A division has met a divisor of 0 and is not applied yet.
    bool firstCalculation = true; ///< Nothing has been completed since the last clear.
};

} // namespace nb::calc
