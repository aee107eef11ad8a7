#pragma once

#include <span>
#include <vector>

namespace nb::expr {

/// The smallest or largest value of a column, the value beside it in another column, and its record.
struct Extreme {
    double value = 0;
    double companion = 0;
    int record = 1;
};

/// Follows the smallest or largest values of some columns as the records come, in order, so that
/// the pass that reads them for something else finds them too.
class ExtremeWatch {
public:
    /// One extreme: the places of its column and of the column beside it in each record's values.
    struct Watched {
        int value = 0;
        int companion = 0;
        bool largest = false;
    };

    explicit ExtremeWatch(std::vector<Watched> watched);

    /// Takes the next record's values. A later record takes over only when it is strictly beyond,
    /// so a tie keeps the earliest.
    void add(int record, std::span<const double> values);
    /// One for each watched column, in their order; 0, 0 and record 1 before any record.
    const std::vector<Extreme>& extremes() const { return extremes_; }

private:
    std::vector<Watched> watched_;
    std::vector<Extreme> extremes_;
    bool seenAny_ = false;
};

} // namespace nb::expr
