#pragma once

#include "memory/cells/cell_table.h"
#include "memory/cells/changed_cells.h"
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

    Table& table() const { return table_; }
    int count() const { return table_.count(); }
    bool has(int cell) const { return table_.has(cell); }

    /// The cell of that number; an error when there is none.
    Record operator[](int cell) const { return table_[cell]; }
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

    std::optional<int> firstEmpty() const { return first(true); }
    std::optional<int> firstFilled() const { return first(false); }
    int checkedCount() const;
    /// The count of checked cells, if it is known without reading every cell.
    std::optional<int> knownCheckedCount() const;
    /// Takes the count of checked cells from a note made when the table last read as it does now,
    /// so that no cell has to be read for it.
    void adoptCheckedCount(int count);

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
    /// brought up to date for the cells that have changed, so that no key has to read them all, and
    /// a group of cells is read only when it is first asked about or about to change.
    struct Summary {
        /// A bit for each cell, from cell 1 on, good for the groups that have been read.
        std::vector<std::uint64_t> empty;
        std::vector<std::uint64_t> checked;
        std::vector<bool> isRead;
        /// Of all cells, read or not, once it is known.
        std::optional<int> checkedCount;
        /// No word before these has an empty cell, or a filled one: where the searches begin, so
        /// that filling the cells one after the other does not read all those before each time.
        std::size_t emptyFrom = 0;
        std::size_t filledFrom = 0;

        void note(int cell, bool isEmpty, bool isChecked);
    };

    void beforeChange(int first, int last) override;
    void afterReplacement() override { summary_.reset(); }
    Summary& summary() const;
    /// Reads the cells of a word that has not been read; they read as when the count was taken.
    void readWord(Summary& summary, std::size_t word) const;
    std::optional<int> first(bool isEmpty) const;

    Table& table_;
    mutable std::optional<Summary> summary_;
    /// The cells that have changed since the summary was brought up to date.
    mutable ChangedCells changedCells_;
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
