#pragma once

namespace nb::calc {

/// The unit of the trigonometric operations, numbered as the option group and the settings have it.
enum class AngleUnit { Radians = 1, Degrees = 2 };

/// Where the active value lies, so that keys and menus can withhold functions outside their domain.
struct ValueFlags {
    bool nonZero = false;
    bool notPositive = true;
    bool negative = false;
    bool atLeastOne = false;
    bool withinOne = true;         ///< From -1 to 1.
    bool strictlyWithinOne = true; ///< The same without the ends.
    bool sineIsZero = true;
    bool cosineIsZero = false;

    static ValueFlags of(double value, AngleUnit unit);
};

} // namespace nb::calc
