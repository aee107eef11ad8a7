#pragma once

#include "calc/engine/calculator_host.h"
#include "calc/engine/calculator_state.h"

#include <QString>

namespace nb::calc {

/// What sets an operation apart, mostly in the way the tape writes it.
enum class UnaryKind {
    Plain,
    Source,     ///< It takes no argument.
    TakesAngle, ///< The argument carries the angle unit's letter.
    GivesAngle, ///< The result carries the angle unit's letter.
    Increment,
    Decrement,
    GivesBinaryDigits,
    Picked, ///< The user picks the value first; closing the picker without a choice does nothing.
};

/// The active value, with what some operations need besides.
struct UnaryArgument {
    double x;
    const CalculatorState& state;
    CalculatorHost& host;
};

/// A function of the active value. A guard that refuses the value gives it back; a result that is not
/// finite is a failure, which leaves the value as it was and is shown as an error.
struct UnaryOperation {
    const char* name;
    double (*compute)(const UnaryArgument&);
    UnaryKind kind = UnaryKind::Plain;
};

/// The operation of an upper-case name; for an unknown name, one that changes nothing.
const UnaryOperation& unaryOperation(const QString& name);

} // namespace nb::calc
