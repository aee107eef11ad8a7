#pragma once

#include "dates/pickers.h"

namespace nb::dates {

/// A range that is being picked: the clicks set its start and its end by turns.
class RangeSelection {
public:
    /// An end before the start changes places with it, and the next click sets the end again.
    void pick(QDate day);

    /// Empty while unset.
    QDate start() const { return start_; }
    QDate end() const { return end_; }
    bool awaitsEnd() const { return awaitsEnd_; }
    /// Whether the day lies after the start and before the end.
    bool encloses(QDate day) const;
    /// Both days in order, once both are set. A new start may lie after the end kept from before.
    std::optional<DateRange> range() const;

private:
    QDate start_;
    QDate end_;
    bool awaitsEnd_ = false;
};

} // namespace nb::dates
