#pragma once

#include "platform/core/value.h"
#include "platform/tables/table.h"

#include <QString>

#include <map>
#include <unordered_set>

namespace nb {
class Store;
} // namespace nb

namespace nb::memory {

/// The earlier states of the memory: five rolling generations, of which 1 is the newest, and a frozen one.
///
/// A generation keeps only the cells that differ from the state after it, with their old contents,
/// and the count of cells it had: generation 1 holds what has changed since it was taken, generation 2
/// what the change after it changed, and so on. So a backup costs the same at any size of the
/// memory, and a change pays for the cells it touches. The frozen copy is the whole memory.
class Backups : private RecordWatcher {
public:
    static constexpr int generations = 5;

    explicit Backups(Table& cells);

    /// Makes the memory generation 1 and ages the others, unless this backup was to be skipped.
    /// Tells whether one was taken.
    bool take();
    /// Whether the next `take` only clears this flag.
    bool skipsNext() const { return skipsNext_; }
    void setSkipsNext(bool skip) { skipsNext_ = skip; }

    bool has(int generation) const;
    /// Replaces the memory by a generation, which stays as it is.
    void restore(int generation);
    /// Makes the memory and generation 1 change places.
    void exchangeWithNewest();
    /// One field of a cell as a generation holds it; a blank when the generation has no such cell.
    Value valueIn(int generation, int cell, const FieldHandle& field);

    bool hasFrozen() const;
    /// Takes the frozen copy, which stands in for the next rolling backup.
    void freeze();
    void restoreFrozen();

private:
    /// A cell's fields in the order of the memory's, and its delete mark.
    struct Cell {
        RecordValues values;
        bool isMarked = false;
    };
    /// A state of the memory told against another: its count, and the cells that differ.
    struct Difference {
        int count = 0;
        std::map<int, Cell> cells;
    };

    void beforeChange(int first, int last) override;
    void afterReplacement() override { knowsTouched_ = false; }

    Table* generation(int number) const;
    Difference read(int number);
    /// A generation, or a whole copy of the memory, whose every cell is in its place.
    Difference read(Table& table);
    /// Generation `number` told against the memory as it is.
    Difference stateOf(int number);
    Cell cellNow(int cell);
    Difference cellsNow(const Difference& where, int count);
    void write(int number, const Difference& difference);
    /// Makes the memory a state told against it, without noting the change in generation 1.
    void apply(const Difference& state);
    void put(const Difference& state);
    void learnTouched();

    Table& cells_;
    Store& store_;
    bool skipsNext_ = false;
    /// What generation 1 holds already: its count, and the cells whose old contents it has.
    bool knowsTouched_ = false;
    int countWhenTaken_ = 0;
    std::unordered_set<int> touched_;
    bool isApplying_ = false;
};

} // namespace nb::memory
