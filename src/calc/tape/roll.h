#pragma once

#include "platform/tables/table.h"

namespace nb::calc {

/// Where a tape's newest line goes, numbered as scripts number it.
enum class TapeEnd { Bottom = 1, Top = 2 };

/// The lines of a tape, one record each. They are stored newest last and read backwards when the
/// tape grows at the top, so a new line costs the same at either end and at any length.
class Roll {
public:
    /// `growsAtTop` is a field of the one record of `state`.
    Roll(Table& lines, Table& state, const FlagField& growsAtTop);

    Table& table() const { return lines_; }
    int count() const { return lines_.count(); }
    /// The line at a position from the top, counted from 0.
    Record at(int position) const;
    TapeEnd growingEnd() const;
    /// Changes with everything but a new line, so that a view knows when to start afresh.
    std::uint64_t edition() const { return rewrites_ + lines_.structureId(); }

    /// Makes the lines read in the opposite order, and so grow at the other end.
    void turnOver();
    /// Makes new lines go to that end; those that are there keep their places.
    void growAt(TapeEnd end);
    /// Replaces all lines by `count` blank ones.
    void reset(int count = 0);
    /// To be called after changing a line that was finished.
    void noteRewrite() { ++rewrites_; }

private:
    Table& lines_;
    Table& state_;
    const FlagField& growsAtTop_;
    std::uint64_t rewrites_ = 0;
};

} // namespace nb::calc
