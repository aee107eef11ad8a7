#pragma once

#include "time/difference/clock_time.h"

#include <optional>
#include <vector>

namespace nb {
class Table;
}

namespace nb::time {

/// The list of stored durations: none twice, none all zero. One of them may be current, the one
/// that was last recalled, saved or found equal to the duration being edited. The list is shown in
/// the order of saving or, once asked, by hours and minutes; days do not count in that order. Both
/// calculators share one list, with its current duration and its order.
class StoredDurations {
public:
    explicit StoredDurations(Table& table);

    Table& table() const { return table_; }
    int count() const;
    bool isEmpty() const { return count() == 0; }
    bool contains(const Duration& duration) const { return find(duration) != 0; }
    /// Whether one has the same hours and minutes, whatever its days.
    bool hasClock(const Duration& duration) const;
    std::optional<Duration> current() const;
    /// The current one's place in the order of saving, from 1; 0 when none is current.
    int currentPlace() const { return current_; }
    /// "n/N".
    QString counter() const;

    /// Makes the duration current when it is stored, and none current otherwise.
    void follow(const Duration& duration);
    /// Stores a duration that is neither zero nor stored yet, and makes it current.
    bool save(const Duration& duration);
    /// The next one in the present order, or the first after the last; none on an empty list.
    std::optional<Duration> recall();
    /// Removes a stored duration for good and makes the first that remains current.
    std::optional<Duration> remove(const Duration& duration);
    void clear();

    bool isAscending() const { return ascending_; }
    void putInAscendingOrder() { ascending_ = true; }
    /// What a calculator does as it opens: the order of saving, and none current.
    void startAgain();
    /// Makes the first stored duration current, if there is one.
    void makeFirstCurrent() { makeCurrent(isEmpty() ? 0 : 1); }

private:
    /// The record number of an equal duration, or 0.
    int find(const Duration& duration) const;
    Duration at(int number) const;
    /// Record numbers in the present order.
    std::vector<int> ordered() const;
    void makeCurrent(int number);

    Table& table_;
    int current_ = 0;
    bool ascending_ = false;
};

} // namespace nb::time
