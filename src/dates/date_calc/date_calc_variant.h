#pragma once

#include <QString>

namespace nb::dates {

/// What differs between the two forms of Date Calc.
struct DateCalcVariant {
    QString module;
    QString caption;
    /// How much of the weekday's name follows a date.
    int weekdayLetters = 2;
    /// Without the range key and the "Work Days" box, and with a key for the modeless editor. An
    /// upcoming line that has once been green stays so.
    bool isPlain = false;
};

} // namespace nb::dates
