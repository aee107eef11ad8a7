#pragma once

#include "memory/sets/set_tables.h"
#include "platform/tables/record.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <vector>

namespace nb {
class Random;
class Store;
class Table;
} // namespace nb

namespace nb::memory {

class Memory;

/// How a stored set goes into the memory.
struct TransferChoice {
    bool swap = false;   ///< The set then holds the memory as it was.
    bool append = false; ///< After the cells there are, instead of in their place.
};

/// Stored memory sets: whole copies of the memory, each in a table of its own, listed in a catalogue.
/// The set on show is copied into a working table, where labels and check marks may be edited.
class StoredSets {
public:
    StoredSets(Memory& memory, Random& random);

    int count() const;
    Record entry(int set) const;
    /// The set's own table. A catalogue entry that names any other table is refused with an Error.
    Table& tableOf(int set) const;
    /// The set as an Excel 5.0 workbook with the columns `Label`, `memoryn` and `Checked`, every cell
    /// a row. A label longer than a cell holds loses its end rather than the whole copy.
    QByteArray workbookOf(int set) const;

    /// Makes a new set of the memory, named "Memory #" and its number, and gives its record.
    int saveNew(int decimalsPosition, const QDateTime& now);
    /// Writes the memory over a set; its time of making stays.
    void overwrite(int set, int decimalsPosition);
    /// Copies a set into the working table.
    void show(int set);
    /// Writes the working table's edits into the set.
    void keepEdits(int set);
    /// Puts the set on show into the memory after a backup, and compresses the memory.
    void transfer(int set, TransferChoice choice, int decimalsPosition);
    void rename(int set, const QString& name);
    /// Removes a set with its table; the later sets move up.
    void remove(int set);

    /// Rounds the working table's values for showing: list positions 1 to 11 are 0 to 10 decimals,
    /// 12 is scientific.
    void round(int position);

    /// The sets whose names contain a text, in catalogue order.
    std::vector<int> setsContaining(const QString& text) const;

    Table& shown() const;

private:
    Table& catalogue() const;
    void fillFromMemory(Table& target);

    Memory& memory_;
    Store& store_;
    Random& random_;
};

} // namespace nb::memory
