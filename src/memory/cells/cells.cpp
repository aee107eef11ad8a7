/*
 * Manages the numbered cells and answers which are empty and how many are checked from words of 64
 * bits, one bit for each cell, read on demand. `beforeChange` notes the cells about to change and
 * reads their words in the old state. The next call of `summary` looks at those cells again and
 * corrects bits, count and search starts through `Summary::note`. The searches and counts go
 * through `summary`, so they do not answer from bits that lag behind. Too many changes at once, or
 * a replaced table, drop the summary, and the next search or full count starts an empty one.
 */
#include "memory/cells/cells.h"

#include <algorithm>
#include <bit>

namespace nb::memory {

namespace {

constexpr int bitsPerWord = 64;

std::size_t wordOf(int cell) {
    // Cells count from 1, so cells 1 to 64 lie in word 0 and cell 65 is the first of word 1.
    return static_cast<std::size_t>(cell - 1) / bitsPerWord;
}

} // namespace

Cells::Cells(Table& table) : RecordWatcher(table), table_(table) {}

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
    // Asking for 3 when there are 20 cells therefore leaves 8, and asking for 3 when there are 5
    // adds three.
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
    // Without a summary nothing has been read that could go stale, so such changes need no note.
    if (!summary_)
        return;
    if (!changedCells_.note(first, last)) {
        summary_.reset();
        return;
    }
    // The cells are read as they are before the change, so that the count can follow it.
    for (std::size_t word = wordOf(first); word <= wordOf(last); ++word)
        readWord(*summary_, word);
}

Cells::Summary& Cells::summary() const {
    if (!summary_) {
        // A new summary has read no word yet. Each will be read as the cells stand by then, so
        // older changes must not be applied to it.
        changedCells_.clear();
        return summary_.emplace();
    }
    // The changes were noted before they were made; the cells now read as they are after them.
    const int cellCount = count();
    // A cell that was noted twice does no harm: the second time its bits are already right and the
    // count moves by 0.
    for (const int cell : changedCells_.take()) {
        readWord(*summary_, wordOf(cell));
        // A cell that was cut off is noted as empty and unchecked, which takes its mark out of the
        // count.
        if (cell <= cellCount)
            summary_->note(cell, isEmpty(table_[cell]), table_[cell][cellTable.checked]);
        else
            summary_->note(cell, true, false);
    }
    return *summary_;
}

void Cells::readWord(Summary& summary, std::size_t word) const {
    // Reading a word again would hide a change that `note` still has to see, because the count
    // moves by the difference between the old bit and the new state.
    if (word < summary.isRead.size() && summary.isRead[word])
        return;
    if (word >= summary.isRead.size()) {
        summary.empty.resize(word + 1, 0);
        summary.checked.resize(word + 1, 0);
        summary.isRead.resize(word + 1, false);
    }
    std::uint64_t empty = 0;
    std::uint64_t checked = 0;
    const int firstCell = static_cast<int>(word) * bitsPerWord + 1;
    // With 70 cells, word 1 begins at cell 65 and ends at cell 70: bits 0 to 5 are read, and bits
    // 6 to 63 are set as empty below. For a word wholly past the end the loop does not run and all
    // its bits are set.
    const int lastCell = std::min(firstCell + bitsPerWord - 1, count());
    for (int cell = firstCell; cell <= lastCell; ++cell) {
        const Record record = table_[cell];
        const std::uint64_t bit = std::uint64_t{1} << (cell - firstCell);
        empty |= isEmpty(record) ? bit : 0;
        checked |= record[cellTable.checked] ? bit : 0;
    }
    // Cells past the end are empty until they are added.
    if (lastCell < firstCell + bitsPerWord - 1)
        empty |= ~std::uint64_t{0} << std::max(lastCell - firstCell + 1, 0);
    summary.empty[word] = empty;
    summary.checked[word] = checked;
    summary.isRead[word] = true;
}

std::optional<int> Cells::first(bool isEmpty) const {
    Summary& known = summary();
    const int cellCount = count();
    const auto words = static_cast<std::size_t>((cellCount + bitsPerWord - 1) / bitsPerWord);
    std::size_t& from = isEmpty ? known.emptyFrom : known.filledFrom;
    for (std::size_t word = from; word < words; ++word) {
        readWord(known, word);
        const std::uint64_t bits = isEmpty ? known.empty[word] : ~known.empty[word];
        // A word without a match moves the start of later searches past it. `note` moves the start
        // back as soon as a cell in an earlier word comes to match.
        if (bits == 0) {
            from = word + 1;
            continue;
        }
        const int cell = static_cast<int>(word) * bitsPerWord + std::countr_zero(bits) + 1;
        // Bits past the end count as empty, so a search can land behind the last cell. If 70 cells
        // are all filled, bit 6 of word 1 gives cell 71, which does not exist, and the answer is
        // nothing.
        return cell <= cellCount ? std::optional(cell) : std::nullopt;
    }
    return std::nullopt;
}

int Cells::checkedCount() const {
    Summary& known = summary();
    if (!known.checkedCount) {
        int total = 0;
        const int words = (count() + bitsPerWord - 1) / bitsPerWord;
        for (int word = 0; word < words; ++word) {
            readWord(known, word);
            total += std::popcount(known.checked[word]);
        }
        known.checkedCount = total;
    }
    return *known.checkedCount;
}

std::optional<int> Cells::knownCheckedCount() const {
    return summary_ ? summary().checkedCount : std::nullopt;
}

void Cells::adoptCheckedCount(int count) {
    changedCells_.clear();
    // Only the count is taken over and no word counts as read. `beforeChange` reads a word before
    // its cells change, which is enough to keep the adopted count right.
    summary_.emplace().checkedCount = count;
}

void Cells::Summary::note(int cell, bool isEmpty, bool isChecked) {
    const std::size_t word = wordOf(cell);
    const std::uint64_t bit = std::uint64_t{1} << ((cell - 1) % bitsPerWord);
    std::size_t& from = isEmpty ? emptyFrom : filledFrom;
    from = std::min(from, word);
    empty[word] = isEmpty ? empty[word] | bit : empty[word] & ~bit;
    const bool wasChecked = checked[word] & bit;
    // A mark taken away gives 0 - 1 = -1, and a mark that stays gives 0. While the count is
    // unknown there is nothing to adjust, as `checkedCount` adds it up from the bits later.
    if (checkedCount)
        *checkedCount += int(isChecked) - int(wasChecked);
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
