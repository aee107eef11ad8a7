/*
 * Steps through the sayings as a ring, in an order set by keys that follow from the record
 * numbers. shuffle() writes the keys into the table; a SayingOrder sorts the record numbers by
 * them and keeps that list until update() is called again.
 */
#include "puzzles/aphorisms/sayings.h"

#include "platform/desktop/random.h"
#include "platform/tables/ordering.h"
#include "platform/tables/table.h"

#include <algorithm>

namespace nb::puzzles {

double keyOf(int recordNumber) {
    constexpr double keyRange = 1000;
    return keyRange * Random(static_cast<std::uint64_t>(recordNumber)).fraction();
}

void shuffle(Table& sayings) {
    for (Record saying : sayings)
        saying.set(sayingTable.key, keyOf(saying.number()));
}

SayingOrder::SayingOrder(Table& sayings) : sayings_(sayings) {
    update();
}

void SayingOrder::update() {
    order_ = recordNumbers(sayings_, {}, {SortKey(sayingTable.key)});
}

int SayingOrder::first() const {
    return isEmpty() ? 0 : order_.front();
}

int SayingOrder::positionOf(int record) const {
    const auto found = std::ranges::find(order_, record);
    // A record that is not in the order counts as position 0, so after() then moves on from the
    // first entry.
    return found == order_.end() ? 0 : static_cast<int>(found - order_.begin());
}

int SayingOrder::after(int record) const {
    if (isEmpty())
        return 0;
    return order_[(positionOf(record) + 1) % order_.size()];
}

int SayingOrder::before(int record) const {
    if (isEmpty())
        return 0;
    const int size = static_cast<int>(order_.size());
    // Adding the size keeps the sum from going negative: with 5 sayings, position 0 gives (0 + 5 -
    // 1) % 5 = 4, the last.
    return order_[(positionOf(record) + size - 1) % size];
}

int SayingOrder::startAfter(int lastShown) const {
    if (lastShown <= 0)
        return first();
    return after(lastShown > static_cast<int>(order_.size()) ? 1 : lastShown);
}

} // namespace nb::puzzles
