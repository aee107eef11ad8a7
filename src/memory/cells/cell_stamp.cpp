#include "memory/cells/cell_stamp.h"

#include "memory/cells/cell_table.h"

#include <cstring>
#include <utility>

namespace nb::memory {

namespace {

/// Past so many changed cells, checking them is about as slow as the next start's rewrite of all.
constexpr std::size_t mostChangedCells = 4'096;

constexpr auto checkedPart = "; checked ";

QString textsPart(const std::optional<calc::DisplayFormat>& format) {
    if (!format)
        return "texts unknown";
    return QString("texts %1 %2 %3")
        .arg(format->mode == calc::NumberMode::Binary ? "binary" : "decimal")
        .arg(format->position)
        .arg(format->commas ? "commas" : "plain");
}

} // namespace

CellStamp::CellStamp(Cells& cells) : cells_(cells) {
    cells_.table().watch(*this);
}

CellStamp::~CellStamp() {
    cells_.table().stopWatching(*this);
}

QString CellStamp::textOf(const calc::DisplayFormat& format, double value) {
    return format.mode == calc::NumberMode::Binary ? format.text(value) : format.decimalText(value);
}

std::optional<int> CellStamp::checkedCount() const {
    const QString stamp = cells_.table().stamp().value_or(QString());
    const qsizetype at = stamp.indexOf(checkedPart);
    bool isNumber = false;
    const int count = at < 0 ? 0 : stamp.mid(at + std::strlen(checkedPart)).toInt(&isNumber);
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

bool CellStamp::holds(const calc::DisplayFormat& format) {
    if (!cells_.table().stamp().value_or(QString()).startsWith(textsPart(format) + checkedPart))
        return false;
    format_ = format;
    changed_.clear();
    return true;
}

void CellStamp::noteAllWritten(const calc::DisplayFormat& format) {
    format_ = format;
    changed_.clear();
    // Every cell has just been read, so the count costs little more.
    cells_.checkedCount();
    renew();
}

void CellStamp::renew() {
    Table& table = cells_.table();
    // Any other text, such as a time-mode one or the empty text of a cleared cell, stays as it is
    // until the texts are all written again, which the next start does then.
    for (const int cell : std::exchange(changed_, {})) {
        if (format_ && cell <= table.count() &&
            table.at(cell)[cellTable.text] != textOf(*format_, table.at(cell)[cellTable.value]))
            format_.reset();
    }
    if (const std::optional<int> checked = cells_.knownCheckedCount())
        table.setStamp(textsPart(format_) + checkedPart + QString::number(*checked));
}

void CellStamp::beforeChange(int first, int last) {
    if (!format_)
        return;
    if (changed_.size() + (last - first + 1) > mostChangedCells) {
        format_.reset();
        changed_.clear();
        return;
    }
    for (int cell = first; cell <= last; ++cell)
        changed_.push_back(cell);
}

void CellStamp::afterReplacement() {
    format_.reset();
    changed_.clear();
}

} // namespace nb::memory
