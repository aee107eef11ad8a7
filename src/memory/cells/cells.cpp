#include "memory/cells/cells.h"

#include <algorithm>

namespace nb::memory {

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

const Cells::Summary& Cells::summary() const {
    if (summary_ && summary_->revision == table_.revision())
        return *summary_;

    Summary fresh;
    for (Record cell : table_) {
        std::optional<int>& first = isEmpty(cell) ? fresh.firstEmpty : fresh.firstFilled;
        if (!first)
            first = cell.number();
        if (cell[cellTable.checked])
            ++fresh.checkedCount;
    }
    fresh.revision = table_.revision();
    return summary_.emplace(fresh);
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
