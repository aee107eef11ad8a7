#pragma once

#include "platform/tables/field.h"
#include "platform/tables/schema.h"
#include "platform/tables/setting.h"

#include <vector>

namespace nb {
class Table;
}

namespace nb::puzzles {

/// The sayings that the aphorism window shows, in the order of their keys.
struct SayingSchema : Schema {
    using Schema::Schema;
    MemoField saying{*this, "aphorism"};
    NumberField key{*this, "nrandom"};
};
inline const SayingSchema sayingTable{"WiseQuotes", ":/puzzles/sayings.csv"};

/// The record of the saying shown when the window last closed; 0 for none.
inline const Setting<int> lastSaying{"naphrec", 0};
/// The seconds between two sayings when the window last closed.
inline const Setting<double> cycleSeconds{"ncycletime", 5};
/// What the interval box shows while the window is open.
inline const Setting<double> intervalShown{"naphct", 5};

/// A record's key: 1000 times the first number of a generator seeded with the record number, so
/// the order looks shuffled and is the same every time.
double keyOf(int recordNumber);

/// Gives every saying the key of its record number.
void shuffle(Table& sayings);

/// The record numbers of the sayings by their keys; equal keys keep their record order.
class SayingOrder {
public:
    explicit SayingOrder(Table& sayings);

    /// Reads the keys again, after a saying has been added.
    void update();
    bool isEmpty() const { return order_.empty(); }
    /// 0 when there is no saying.
    int first() const;
    /// The next in order, the first after the last.
    int after(int record) const;
    /// The one before in order, the last before the first.
    int before(int record) const;
    /// Where the window starts: after the saying shown last, or at the first without one. A
    /// record beyond the table counts as record 1.
    int startAfter(int lastShown) const;

private:
    int positionOf(int record) const;

    Table& sayings_;
    std::vector<int> order_;
};

} // namespace nb::puzzles
