#include "memory/cells/cells.h"

#include <algorithm>
#include <bit>

namespace nb::memory {

namespace {

constexpr int bitsPerWord = 64;
/// Past so many changed cells, reading them all again is as quick.
constexpr std::size_t mostChangedCells = 4'096;

} // namespace

Cells::Cells(Table& table) : table_(table) {
    table_.watch(*this);
}

Cells::~Cells() {
    table_.stopWatching(*this);
}

std::vector<int> Cells::numbers(const RecordFilter& matches) const {
    std::vector<int> found;
    for (Record cell : table_) {
        if (!matches || matches(cell))
            found.push_back(cell.number());
    }
    return found;
}

std::vector<double> Cells::values(const RecordFilter& matches) const {
    std::vector<double> found;
    for (int cell : numbers(matches))
        found.push_back(table_[cell][cellTable.value]);
    return found;
}

Record Cells::append(NewLabel label) {
    const int number = count() + 1;
    const QString numberText = QString::number(number);
    return table_.append({{cellTable.label, label == NewLabel::CellNumber ? numberText : QString()},
                          {cellTable.number, number},
                          {cellTable.numberText, numberText},
                          {cellTable.labelBackground, newLabelBackground}});
}

void Cells::growTo(int wanted, NewLabel label) {
    while (count() < wanted)
        append(label);
}

void Cells::resize(int wanted) {
    wanted = std::max(wanted, setSize);
    if (wanted < count())
        table_.resize(wanted);
    growTo(wanted);
}

void Cells::keep(const std::vector<int>& cells) {
    table_.rearrange(cells);
    renumber();
    growTo(setSize);
}

void Cells::renumber() {
    for (Record cell : table_)
        memory::renumber(cell);
}

void Cells::beforeChange(int first, int last) {
    if (!summary_)
        return;
    if (changedCells_.size() + (last - first + 1) > mostChangedCells) {
        summary_.reset();
        changedCells_.clear();
        return;
    }
    for (int cell = first; cell <= last; ++cell)
        changedCells_.push_back(cell);
}

const Cells::Summary& Cells::summary() const {
    const int cellCount = count();
    if (!summary_) {
        changedCells_.clear();
        Summary& fresh = summary_.emplace();
        for (Record cell : table_)
            fresh.note(cell.number(), isEmpty(cell), cell[cellTable.checked]);
        return fresh;
    }
    // The changes were noted before they were made; the cells now read as they are after them.
    for (const int cell : std::exchange(changedCells_, {})) {
        if (cell <= cellCount)
            summary_->note(cell, isEmpty(table_[cell]), table_[cell][cellTable.checked]);
        else
            summary_->note(cell, true, false);
    }
    return *summary_;
}

std::optional<int> Cells::Summary::first(bool isEmpty, int count) const {
    const int words = std::min<int>(std::ssize(empty), (count + bitsPerWord - 1) / bitsPerWord);
    std::size_t& from = isEmpty ? emptyFrom : filledFrom;
    for (int word = static_cast<int>(from); word < words; ++word) {
        const std::uint64_t bits = isEmpty ? empty[word] : ~empty[word];
        if (bits == 0) {
            from = word + 1;
            continue;
        }
        const int cell = word * bitsPerWord + std::countr_zero(bits) + 1;
        return cell <= count ? std::optional(cell) : std::nullopt;
    }
    // Cells past those ever noted are new and empty.
    const int firstUnnoted = static_cast<int>(empty.size()) * bitsPerWord + 1;
    return isEmpty && firstUnnoted <= count ? std::optional(firstUnnoted) : std::nullopt;
}

void Cells::Summary::note(int cell, bool isEmpty, bool isChecked) {
    const std::size_t word = (cell - 1) / bitsPerWord;
    const std::uint64_t bit = std::uint64_t{1} << ((cell - 1) % bitsPerWord);
    if (word >= empty.size()) {
        // The words between are filled until their cells are noted.
        filledFrom = std::min(filledFrom, empty.size());
        empty.resize(word + 1, 0);
        checked.resize(word + 1, 0);
    }
    std::size_t& from = isEmpty ? emptyFrom : filledFrom;
    from = std::min(from, word);
    empty[word] = isEmpty ? empty[word] | bit : empty[word] & ~bit;
    const bool wasChecked = checked[word] & bit;
    checkedCount += int(isChecked) - int(wasChecked);
    checked[word] = isChecked ? checked[word] | bit : checked[word] & ~bit;
}

bool isEmpty(Record cell) {
    return cell[cellTable.value] == 0;
}

void setValue(Record cell, double value, const QString& text) {
    cell.set({{cellTable.value, value}, {cellTable.text, text}});
}

void renumber(Record cell) {
    cell.set({{cellTable.number, cell.number()}, {cellTable.numberText, QString::number(cell.number())}});
}

void resetLabel(Record cell) {
    cell.set(cellTable.label, QString::number(cell.number()));
}

} // namespace nb::memory
