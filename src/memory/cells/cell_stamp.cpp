/*
 * Keeps a one-line summary of the cell table, so that the state of the texts and the count of
 * checked cells can be told without reading the cells. The watcher callbacks collect changed cells
 * in `changed_`, and `renew` works them off and writes the stamp again. `format_` gets its value
 * from `holds`, when an earlier stamp fits, or from `noteAllWritten`. While it has none, changes
 * are not collected and the stamp calls the texts unknown.
 */
#include "memory/cells/cell_stamp.h"

#include "memory/cells/cell_table.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace nb::memory {

namespace {

/// Past so many texts of other formats, the next start writes all texts again.
constexpr std::size_t mostOthers = 256;

// The stamp reads "texts decimal 4 commas; others 3 17; checked 2".
constexpr auto separator = "; ";
constexpr auto othersWord = "others ";
constexpr auto checkedWord = "checked ";

QString textsPart(const std::optional<calc::DisplayFormat>& format) {
    if (!format)
        return "texts unknown";
    return QString("texts %1 %2 %3")
        .arg(format->mode == calc::NumberMode::Binary ? "binary" : "decimal")
        .arg(format->position)
        .arg(format->commas ? "commas" : "plain");
}

/// The part of the stamp that begins with the word; nothing when there is none.
std::optional<QString> partOf(const QStringList& parts, const QString& word) {
    for (const QString& part : parts) {
        if (part.startsWith(word))
            return part.mid(word.size());
    }
    return std::nullopt;
}

} // namespace

CellStamp::CellStamp(Cells& cells) : RecordWatcher(cells.table()), cells_(cells) {}

QString CellStamp::textOf(const calc::DisplayFormat& format, double value) {
    return format.mode == calc::NumberMode::Binary ? format.text(value) : format.decimalText(value);
}

std::optional<int> CellStamp::checkedCount() const {
    const QStringList parts = cells_.table().stamp().value_or(QString()).split(separator);
    bool isNumber = false;
    // The flag tells a real 0 from a failed conversion, so a stamp without this part gives nothing
    // rather than a count of 0.
    const int count = partOf(parts, checkedWord).value_or(QString()).toInt(&isNumber);
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

bool CellStamp::holds(const calc::DisplayFormat& format) {
    // Without a stamp the split still yields one empty part, so `parts.front()` exists and simply
    // does not match. The members are set only after every part has passed, so a refused stamp
    // leaves them as they were.
    const QStringList parts = cells_.table().stamp().value_or(QString()).split(separator);
    if (parts.front() != textsPart(format) || !partOf(parts, checkedWord))
        return false;
    std::vector<int> others;
    for (const QString& number :
         partOf(parts, othersWord).value_or(QString()).split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        others.push_back(number.toInt(&isNumber));
        if (!isNumber || others.back() < 1)
            return false;
    }
    format_ = format;
    others_ = std::move(others);
    changed_.clear();
    return true;
}

void CellStamp::noteAllWritten(const calc::DisplayFormat& format) {
    format_ = format;
    others_.clear();
    changed_.clear();
    // Every cell has just been read, so the count costs little more.
    cells_.checkedCount();
    renew();
}

void CellStamp::renew() {
    Table& table = cells_.table();
    if (format_) {
        // A cell that the change left alone keeps its number and its text: only those that it
        // touched are looked at again.
        std::vector<int> changed = changed_.take();
        std::ranges::sort(changed);
        const auto [end, last] = std::ranges::unique(changed);
        changed.erase(end, last);
        std::vector<int> others;
        // The difference needs both lists sorted, which is why `changed` is sorted above and
        // `others_` is kept in order. With others 3 17 and changes 5 17, cell 3 stays, while 5 and
        // 17 are judged by their present texts.
        std::ranges::set_difference(others_, changed, std::back_inserter(others));
        for (const int cell : changed) {
            // A cell that was cut off the end after it was noted has no text to compare and drops
            // out of the list.
            if (cell <= table.count() &&
                table.at(cell)[cellTable.text] != textOf(*format_, table.at(cell)[cellTable.value]))
                others.push_back(cell);
        }
        std::ranges::sort(others);
        others_ = std::move(others);
        // The 257th such cell gives up the format. The stamp then begins with "texts unknown",
        // which `holds` refuses for every format.
        if (others_.size() > mostOthers) {
            format_.reset();
            others_.clear();
        }
    }
    changed_.clear();
    // `text` dereferences the count, so a stamp is written only while the count is known.
    if (cells_.knownCheckedCount())
        table.setStamp(text());
}

QString CellStamp::text() const {
    QStringList parts{textsPart(format_)};
    if (!others_.empty()) {
        QStringList numbers;
        for (const int cell : others_)
            numbers << QString::number(cell);
        parts << othersWord + numbers.join(' ');
    }
    parts << checkedWord + QString::number(*cells_.knownCheckedCount());
    return parts.join(separator);
}

void CellStamp::beforeChange(int first, int last) {
    if (!format_)
        return;
    // A refused note has emptied the list of changes, so `others_` can no longer be brought up to
    // date and has to go along with the format.
    if (!changed_.note(first, last)) {
        format_.reset();
        others_.clear();
    }
}

void CellStamp::afterReplacement() {
    format_.reset();
    others_.clear();
    changed_.clear();
}

} // namespace nb::memory
