/*
 * Steps through the matching rows of a table by testing rows again at each move, so no list of
 * hits is kept. Starting a search counts the matches and keeps the predicate; moving forward or
 * backward then shifts a 1-based position, from which the key's caption, colours, tooltip and the
 * "1/3" text follow. The position is 0 when nothing matches, and both moves then return 0.
 */
#include "travel/distance/airport_search.h"

namespace nb::travel {
namespace {

const QColor found{0, 255, 0};
const QColor lastBack{0, 0, 160};
const QColor lastFore{255, 255, 240};
const QString separator = "\r   -- OR --\r";

} // namespace

int AirportSearch::start(int rows, Matches matches) {
    rows_ = rows;
    matches_ = std::move(matches);
    count_ = 0;
    int first = 0;
    for (int row = 1; row <= rows_; ++row) {
        if (matches_(row)) {
            ++count_;
            if (first == 0)
                first = row;
        }
    }
    position_ = count_ > 0 ? 1 : 0;
    return first;
}

void AirportSearch::reset() {
    matches_ = {};
    count_ = 0;
    position_ = 0;
}

int AirportSearch::next(int selectedRow) {
    if (count_ == 0)
        return 0;
    int from = selectedRow + 1;
    // Leaving the last match wraps round: with matches at rows 3, 7 and 9 and position 3 of 3, the
    // position drops to 0, the scan restarts at row 1, and row 3 comes back as 1/3.
    if (position_ == count_) {
        position_ = 0;
        from = 1;
    }
    for (int row = std::max(from, 1); row <= rows_; ++row) {
        if (matches_(row)) {
            ++position_;
            return row;
        }
    }
    // The list was moved past the last match by hand: start over.
    position_ = 1;
    return nthMatch(1);
}

int AirportSearch::previous() {
    if (count_ == 0)
        return 0;
    position_ = position_ - 1 < 1 ? count_ : position_ - 1;
    return nthMatch(position_);
}

int AirportSearch::nthMatch(int wanted) const {
    int seen = 0;
    for (int row = 1; row <= rows_; ++row) {
        if (matches_(row) && ++seen == wanted)
            return row;
    }
    return 0;
}

QString AirportSearch::sequence() const {
    // An active search without hits reads "No Find", while no search at all gives an empty text.
    if (!isActive())
        return {};
    return count_ == 0 ? "No Find" : QString("%1/%2").arg(position_).arg(count_);
}

QString AirportSearch::keyCaption() const {
    if (count_ == 0)
        return "No Match";
    if (count_ == 1)
        return "Only Match";
    return atLast() ? "Go First Match" : "Next Match";
}

QColor AirportSearch::keyBack() const {
    return atLast() && count_ > 1 ? lastBack : found;
}

QColor AirportSearch::keyFore() const {
    return atLast() && count_ > 1 ? lastFore : QColor(Qt::black);
}

QString AirportSearch::keyToolTip() const {
    if (count_ <= 1)
        return {};
    if (position_ == 1)
        return "Click for next match" + separator + "Right-Click for last match";
    if (atLast())
        return "Click for first match" + separator + "Right-Click for previous match";
    return "Click for next match" + separator + "Right-Click for previous match";
}

} // namespace nb::travel
