#pragma once

#include "memory/cells/cell_table.h"
#include "platform/tables/table.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace nb::memory {

/// The label that a new cell starts with.
enum class NewLabel { CellNumber, Blank };

/// The table of cells with its rules: cells are numbered without gaps, and there are at least eight.
/// Writing here neither backs up nor redraws; that is the work of `Memory::change`.
class Cells {
public:
    explicit Cells(Table& table) : table_(table) {}

    Table& table() const { return table_; }
    int count() const { return table_.count(); }
    bool has(int cell) const { return table_.has(cell); }

    /// The cell of that number; an error when there is none.
    Record operator[](int cell) const { return table_[cell]; }
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

    std::optional<int> firstEmpty() const { return summary().firstEmpty; }
    std::optional<int> firstFilled() const { return summary().firstFilled; }
    int checkedCount() const { return summary().checkedCount; }

    /// The numbers of the matching cells, in order.
    std::vector<int> numbers(const RecordFilter& matches = {}) const;
    /// The values of the matching cells, in order.
    std::vector<double> values(const RecordFilter& matches = {}) const;

    /// Adds an empty cell at the end.
    Record append(NewLabel label = NewLabel::CellNumber);
    /// Adds empty cells until there are that many.
    void growTo(int wanted, NewLabel label = NewLabel::CellNumber);
    /// Cuts cells off the end or adds empty ones.
    void resize(int wanted);
    /// Keeps the cells of these numbers, in this order, and numbers them afresh. Labels travel along.
    void keep(const std::vector<int>& cells);
    void renumber();

private:
    /// What the panel asks after every key, kept until the table changes so that no key has to scan.
    struct Summary {
        std::uint64_t revision = 0;
        std::optional<int> firstEmpty = {};
        std::optional<int> firstFilled = {};
        int checkedCount = 0;
    };

    const Summary& summary() const;

    Table& table_;
    mutable std::optional<Summary> summary_;
};

/// Whether a cell's value is 0, whatever its label, note or check mark.
bool isEmpty(Record cell);

/// Stores a value with the text that shows it.
void setValue(Record cell, double value, const QString& text);

/// Brings the fields that repeat a cell's number in line with its place.
void renumber(Record cell);

/// Makes a cell's label its number.
void resetLabel(Record cell);

} // namespace nb::memory
