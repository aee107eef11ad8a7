#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

namespace nb::calc {

/// The keys that the engine enables and disables. All others are always enabled.
enum class CalcKey {
    HigherDigits, ///< The digits 2 to 9.
    Point,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    OpenBracket,
    CloseBracket,
    Power,
    SquareRoot,
    Square,
    Cube,
    Factorial,
    Reciprocal,
    Pi,
    Clear,
    ClearEntry,
    Back,
    Swap,
    Recall,
};

/// Which keys are enabled. This only guides the user: the engine obeys a disabled key too.
class KeyStates {
public:
    bool isEnabled(CalcKey key) const { return !disabled_[static_cast<std::size_t>(key)]; }

    void set(CalcKey key, bool enabled) { disabled_[static_cast<std::size_t>(key)] = !enabled; }

    void set(std::initializer_list<CalcKey> keys, bool enabled) {
        for (const CalcKey key : keys)
            set(key, enabled);
    }

private:
    std::bitset<static_cast<std::size_t>(CalcKey::Recall) + 1> disabled_;
};

} // namespace nb::calc
