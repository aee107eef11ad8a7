/*
 * Keeps durations as records of a table and steps through them by record number. The ascending
 * order moves no record: ordered() works out a list of numbers whenever it is needed, and the
 * current number stays valid when the order changes. Saving, following and removing all find an
 * entry by comparing it with each record in turn, and each of them ends by setting the current
 * one.
 */
#include "time/durations/stored_durations.h"

#include "platform/tables/table.h"
#include "time/durations/saved_times.h"

#include <algorithm>
#include <numeric>

namespace nb::time {

StoredDurations::StoredDurations(Table& table) : table_(table) {}

int StoredDurations::count() const {
    return table_.count();
}

Duration StoredDurations::at(int number) const {
    Record record = table_.at(number);
    return {record[savedTimesTable.days], record[savedTimesTable.hours], record[savedTimesTable.minutes]};
}

std::optional<Duration> StoredDurations::current() const {
    // The table can be changed through table() without this class knowing, so the number is
    // checked against the present count; 0 stands for none.
    if (current_ < 1 || current_ > count())
        return {};
    return at(current_);
}

QString StoredDurations::counter() const {
    return QString::number(current_) + '/' + QString::number(count());
}

int StoredDurations::find(const Duration& duration) const {
    for (int number = 1; number <= count(); ++number) {
        if (at(number) == duration)
            return number;
    }
    return 0;
}

bool StoredDurations::hasClock(const Duration& duration) const {
    for (int number = 1; number <= count(); ++number) {
        // Equal hours are asked for as well, since 1:60 and 2:00 come to the same minutes.
        if (at(number).clockMinutes() == duration.clockMinutes() && at(number).hours == duration.hours)
            return true;
    }
    return false;
}

void StoredDurations::makeCurrent(int number) {
    current_ = number;
    // 0 is no record number, so the table stays where it is when none is current.
    if (number > 0)
        table_.goTo(number);
}

void StoredDurations::follow(const Duration& duration) {
    makeCurrent(find(duration));
}

bool StoredDurations::save(const Duration& duration) {
    if (duration.isZero() || contains(duration))
        return false;
    table_.append({{savedTimesTable.days, duration.days},
                   {savedTimesTable.hours, duration.hours},
                   {savedTimesTable.minutes, duration.minutes}});
    // The appended record is the last one, so its number is the new count.
    makeCurrent(count());
    return true;
}

std::vector<int> StoredDurations::ordered() const {
    std::vector<int> numbers(count());
    std::iota(numbers.begin(), numbers.end(), 1);
    if (ascending_) {
        // Entries that differ only in their days compare as equal, and the stable sort leaves them
        // in the order of saving.
        std::stable_sort(numbers.begin(), numbers.end(), [this](int left, int right) {
            return at(left).clockMinutes() < at(right).clockMinutes();
        });
    }
    return numbers;
}

std::optional<Duration> StoredDurations::recall() {
    const std::vector<int> numbers = ordered();
    if (numbers.empty())
        return {};
    // A current number of 0 is not found and leads to the first entry, just as the last one does.
    // In the order 3, 1, 2, a current 1 is followed by 2, and 2 by 3.
    const auto place = std::find(numbers.begin(), numbers.end(), current_);
    const bool wraps = place == numbers.end() || place + 1 == numbers.end();
    makeCurrent(wraps ? numbers.front() : *(place + 1));
    return current();
}

std::optional<Duration> StoredDurations::remove(const Duration& duration) {
    const int number = find(duration);
    if (number == 0)
        return current();
    table_.remove(number);
    // Read after the removal, when the count has changed. In ascending order the front is the
    // shortest by the clock, which need not be record 1.
    const std::vector<int> numbers = ordered();
    makeCurrent(numbers.empty() ? 0 : numbers.front());
    return current();
}

void StoredDurations::startAgain() {
    table_.open();
    ascending_ = false;
    current_ = 0;
}

// The order that was asked for outlasts the entries; startAgain() is what resets it.
void StoredDurations::clear() {
    table_.clear();
    current_ = 0;
}

} // namespace nb::time
