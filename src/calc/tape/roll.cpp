/*
 * Maps positions on the tape to stored records, whichever end grows.
 */
#include "calc/tape/roll.h"

#include <numeric>

namespace nb::calc {

Roll::Roll(Table& lines, Table& state, const FlagField& growsAtTop)
    : lines_(lines), state_(state), growsAtTop_(growsAtTop) {}

Record Roll::at(int position) const {
    // With three lines, position 0 is record 3 when the top grows and record 1 when the bottom
    // does.
    return lines_[growingEnd() == TapeEnd::Top ? count() - position : position + 1];
}

TapeEnd Roll::growingEnd() const {
    return state_.first()[growsAtTop_] ? TapeEnd::Top : TapeEnd::Bottom;
}

void Roll::turnOver() {
    state_.first().set(growsAtTop_, growingEnd() == TapeEnd::Bottom);
    noteRewrite();
    lines_.noteChange();
}

void Roll::growAt(TapeEnd end) {
    if (end == growingEnd())
        return;
    // Three lines give 3, 2, 1. Reversing both the records and the reading direction leaves each
    // line in its place.
    std::vector<int> backwards(count());
    std::iota(backwards.rbegin(), backwards.rend(), 1);
    lines_.rearrange(backwards);
    turnOver();
}

void Roll::reset(int count) {
    lines_.clear();
    lines_.resize(count);
    noteRewrite();
}

} // namespace nb::calc
