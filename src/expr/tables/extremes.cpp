/*
 * Updates each watched extreme in one pass over the records, keeping companion and record in step
 * with the value.
 */
#include "expr/tables/extremes.h"

#include <utility>

namespace nb::expr {

ExtremeWatch::ExtremeWatch(std::vector<Watched> watched)
    : watched_(std::move(watched)), extremes_(watched_.size()) {}

void ExtremeWatch::add(int record, std::span<const double> values) {
    for (std::size_t index = 0; index < watched_.size(); ++index) {
        const Watched& watched = watched_[index];
        Extreme& extreme = extremes_[index];
        const double value = values[watched.value];
        if (!seenAny_ || (watched.largest ? value > extreme.value : value < extreme.value))
            extreme = {value, values[watched.companion], record};
    }
    // Set after the loop, so the first record fills every extreme instead of being compared with
    // the initial 0.
    seenAny_ = true;
}

} // namespace nb::expr
