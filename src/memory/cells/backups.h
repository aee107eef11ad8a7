#pragma once

#include <QString>

namespace nb {
class Store;
class Table;
} // namespace nb

namespace nb::memory {

/// The copies of the whole memory: five rolling generations, of which 1 is the newest, and a frozen one.
class Backups {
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

    bool hasFrozen() const;
    /// Takes the frozen copy, which stands in for the next rolling backup.
    void freeze();
    void restoreFrozen();

private:
    void restoreFrom(const QString& tableName);

    Table& cells_;
    Store& store_;
    bool skipsNext_ = false;
};

} // namespace nb::memory
