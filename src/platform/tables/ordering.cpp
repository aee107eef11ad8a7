/*
 * Collects the numbers of the records that pass the filter and, if an order is given, sorts them
 * by keys computed beforehand. `compareKeys` ranks values of any kinds, so mixed columns and nulls
 * can be sorted too.
 */
#include "platform/tables/ordering.h"

#include "platform/tables/table.h"

#include <algorithm>
#include <numeric>

namespace nb {

namespace {

template <typename T>
int compareOrdered(const T& left, const T& right) {
    if (left < right)
        return -1;
    return right < left ? 1 : 0;
}

std::vector<int> sorted(Table& table, const std::vector<int>& numbers, const RecordOrder& order) {
    // Each key is worked out once: it may be a formula.
    std::vector<Value> keys;
    // The keys lie flat, record after record: with 3 keys, the record at place 2 has entries 6 to
    // 8.
    keys.reserve(numbers.size() * order.size());
    for (const int number : numbers) {
        for (const SortKey& key : order)
            keys.push_back(key.of(Record(table, number)));
    }

    std::vector<int> places(numbers.size());
    std::iota(places.begin(), places.end(), 0);
    const auto isBefore = [&](int left, int right) {
        // The first key that differs decides. Records equal in all keys must give false, as the
        // sorting algorithms require.
        for (std::size_t index = 0; index < order.size(); ++index) {
            const int difference =
                compareKeys(keys[left * order.size() + index], keys[right * order.size() + index]);
            if (difference != 0)
                return order[index].isDescending ? difference > 0 : difference < 0;
        }
        return false;
    };
    // A table is often kept in the order that it is shown in, a log by its dates; one look spares
    // the sort then.
    if (std::ranges::is_sorted(places, isBefore))
        return numbers;
    // Stable, so records with equal keys stay in the table's order.
    std::ranges::stable_sort(places, isBefore);
    // Turns places into record numbers, reusing the vector; each entry is read before it is
    // overwritten.
    for (int& place : places)
        place = numbers[place];
    return places;
}

} // namespace

int compareKeys(const Value& left, const Value& right) {
    // Null sorts before any value: null against 5 compares false with true and gives -1. Two nulls
    // are equal.
    if (left.isNull() || right.isNull())
        return compareOrdered(!left.isNull(), !right.isNull());
    // Values of different kinds rank by kind alone, so the branches below can test just the left
    // one.
    if (left.kind() != right.kind())
        return compareOrdered(left.kind(), right.kind());
    if (left.isNumber())
        return compareOrdered(left.number(), right.number());
    if (left.isText())
        return left.text().compare(right.text());
    if (left.isFlag())
        return compareOrdered(left.flag(), right.flag());
    if (left.isDate())
        return compareOrdered(left.date(), right.date());
    if (left.isDateTime())
        return compareOrdered(left.dateTime(), right.dateTime());
    return 0;
}

std::vector<int> recordNumbers(Table& table, const RecordFilter& filter, const RecordOrder& order) {
    std::vector<int> numbers;
    for (const Record record : table) {
        if (!filter || filter(record))
            numbers.push_back(record.number());
    }
    return order.empty() ? numbers : sorted(table, numbers, order);
}

} // namespace nb
