/*
 * Keeps two days and a flag that tells which of them the next click sets.
 */
#include "dates/pickers/range_selection.h"

#include <algorithm>
#include <utility>

namespace nb::dates {

void RangeSelection::pick(QDate day) {
    if (!awaitsEnd_) {
        start_ = day;
        awaitsEnd_ = true;
    } else if (day < start_) {
        // From a start of 10, a click on 5 gives 5 to 10 but still awaits an end, so a click on 8
        // then gives 5 to 8.
        end_ = std::exchange(start_, day);
    } else {
        end_ = day;
        awaitsEnd_ = false;
    }
}

bool RangeSelection::encloses(QDate day) const {
    return end_.isValid() && start_ < day && day < end_;
}

std::optional<DateRange> RangeSelection::range() const {
    if (!end_.isValid())
        return {};
    return DateRange{std::min(start_, end_), std::max(start_, end_)};
}

} // namespace nb::dates
