#pragma once

#include "calc/engine/display_format.h"
#include "calc/engine/operators.h"

#include <QString>

#include <array>
#include <optional>

namespace nb::calc {

/// A number with the text that stands for it and the mode it was taken in.
struct Operand {
    QString text;
    double value = 0;
    NumberMode mode = NumberMode::Decimal;
};

/// What a level's line on the window shows.
struct DisplayLine {
    QString text;
    bool isError = false;
};

/// One calculation level. While an entry is typed, `text` is the entry and `value` lags behind.
struct Level : Operand {
    bool isFinal = false;
    DisplayLine display; ///< Differs from `text` on a level that has only just been opened.
    Operand recall;      ///< The last value other than 0 that the level held before a change.
};

/// A level of an unfinished calculation, as it is saved and replayed.
struct PendingLevel {
    double value = 0;
    NumberMode mode = NumberMode::Decimal;
    int openBrackets = 0;
    std::optional<Operator> next;
};

/// How a value from elsewhere is put into the active level.
struct Placement {
    std::optional<QString> text = {}; ///< Shown in place of the formatted value.
    bool keepForRecall = true;        ///< The value that is replaced becomes the recall value.
    bool asResult = false;            ///< It counts as a finished result, as after "=".
};

/// The stack of levels, numbered from 1 at the bottom. The topmost one in use is the active one.
class Levels {
public:
    /// The rows that scripts can address.
    static constexpr int rows = 15;
    /// The highest level that a calculation can reach.
    static constexpr int highest = 9;
    /// The levels that stand on the main window and whose recall values are kept between runs.
    static constexpr int onMainWindow = 5;

    /// Throws for a number outside the rows.
    Level& at(int number);
    const Level& at(int number) const;

    int activeNumber() const { return active_; }
    Level& active() { return at(active_); }
    const Level& active() const { return at(active_); }

    /// Makes the next level the active one, holding "0" without showing it.
    void open();

    /// Empties the active level and makes the one below it active.
    void close();

    /// Leaves only level 1, holding "0". Recall values stay.
    void clear();

private:
    std::array<Level, rows> levels_;
    int active_ = 1;
};

} // namespace nb::calc
