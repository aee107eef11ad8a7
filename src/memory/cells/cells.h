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
class Cells : private RecordWatcher {
public:
    explicit Cells(Table& table);
    ~Cells() override;
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;

    Table& table() const { return table_; }
    int count() const { return table_.count(); }
    bool has(int cell) const { return table_.has(cell); }

    /// The cell of that number; an error when there is none.
    Record operator[](int cell) const { return table_[cell]; }
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

    std::optional<int> firstEmpty() const { return summary().first(true, count()); }
    std::optional<int> firstFilled() const { return summary().first(false, count()); }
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
    /// What the panel asks after every key: which cells are empty and how many are checked. It is
    /// brought up to date for the cells that have changed, so that no key has to read them all.
    struct Summary {
        /// A bit for each cell, from cell 1 on.
        std::vector<std::uint64_t> empty;
        std::vector<std::uint64_t> checked;
        int checkedCount = 0;
        /// No word before these has an empty cell, or a filled one: where the searches begin, so
        /// that filling the cells one after the other does not read all those before each time.
        mutable std::size_t emptyFrom = 0;
        mutable std::size_t filledFrom = 0;

        std::optional<int> first(bool isEmpty, int count) const;
        void note(int cell, bool isEmpty, bool isChecked);
    };

    void beforeChange(int first, int last) override;
    void afterReplacement() override { summary_.reset(); }
    const Summary& summary() const;

    Table& table_;
    mutable std::optional<Summary> summary_;
    /// The cells that have changed since the summary was brought up to date.
    mutable std::vector<int> changedCells_;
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
