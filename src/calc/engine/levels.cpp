/*
 * Checks level numbers and moves the active level up and down, resetting text, value and finality
 * on the way but leaving recall values alone.
 */
#include "calc/engine/levels.h"

#include "platform/core/error.h"

namespace nb::calc {

namespace {

std::size_t indexOf(int number) {
    if (number < 1 || number > Levels::rows)
        throw Error("There is no such calculation level.", QString::number(number));
    return static_cast<std::size_t>(number - 1);
}

void reset(Level& level, const QString& text) {
    level.text = text;
    level.value = 0;
    level.isFinal = false;
}

} // namespace

Level& Levels::at(int number) {
    return levels_[indexOf(number)];
}

const Level& Levels::at(int number) const {
    return levels_[indexOf(number)];
}

void Levels::open() {
    // The reset precedes the increment: above the last row it throws, and `active_` still names a
    // valid level.
    reset(at(active_ + 1), "0");
    ++active_;
}

void Levels::close() {
    if (active_ == 1)
        return;
    reset(active(), "");
    active().display = {};
    --active_;
}

void Levels::clear() {
    for (Level& level : levels_) {
        reset(level, "");
        level.display = {};
    }
    active_ = 1;
    active().text = "0";
    active().display.text = "0";
    // Final, so the initial "0" does not count as an entry being typed.
    active().isFinal = true;
}

} // namespace nb::calc
