#include "platform/ui/internal/list_model.h"

#include "platform/core/error.h"

#include <algorithm>

namespace nb {

void ListModel::setItems(const QStringList& items) {
    const auto& shorter = items.size() < items_.size() ? items : items_;
    const auto& longer = items.size() < items_.size() ? items_ : items;
    const bool onlyTheEndChanges = !hasSource() && std::equal(shorter.begin(), shorter.end(), longer.begin());
    items_ = items;
    source_ = {};
    onlyTheEndChanges ? recount() : reload();
}

void ListModel::setSource(ListSource source) {
    items_.clear();
    source_ = std::move(source);
    reload();
}

void ListModel::setColumnCount(int columns) {
    columns_ = std::max(columns, 1);
    reload();
}

void ListModel::reload() {
    const int rows = hasSource() ? source_.count() : static_cast<int>(items_.size());
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void ListModel::recount() {
    const int rows = hasSource() ? source_.count() : static_cast<int>(items_.size());
    if (rows == rows_)
        return reload();
    // Telling the views of the rows at the end lets them keep their selection, current row and
    // scroll place, where a reset would have them start over and lay out their window again.
    const int kept = std::min(rows, rows_);
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The source may have changed the rows it kept as well.
    if (kept > 0)
        emit dataChanged(index(0, 0), index(kept - 1, columns_ - 1));
}

QStringList ListModel::items() const {
    QStringList items = items_;
    for (int index = 1; hasSource() && index <= rows_; ++index)
        items.append(text(index));
    return items;
}

QString ListModel::text(int index) const {
    if (!hasSource())
        return items_.value(index - 1);
    // The source may have shrunk since it was last counted.
    return index >= 1 && index <= source_.count() ? source_.text(index) : QString();
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    try {
        const QString entry = text(index.row() + 1);
        if (!separator_.isEmpty() && columns_ == 1)
            return QString(entry).replace('\t', separator_);
        // Most entries have one column, and cutting one out of a text costs more than looking for tabs.
        if (!entry.contains(u'\t'))
            return index.column() == 0 ? entry : QString();
        return entry.section('\t', index.column(), index.column());
    } catch (const Error& error) {
        // Qt is painting and cannot be unwound.
        return error.message();
    }
}

QModelIndexList ListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                 Qt::MatchFlags flags) const {
    constexpr int searchedEntries = 10'000;
    const int rows = rowCount();
    if (rows <= searchedEntries || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith)
        return QAbstractTableModel::match(start, role, value, hits, flags);
    const QString sought = value.toString();
    const Qt::CaseSensitivity sensitivity =
        flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QModelIndexList found;
    for (int step = 0; step < searchedEntries && (hits < 0 || found.size() < hits); ++step) {
        const int row = start.row() + step;
        if (row >= rows && !(flags & Qt::MatchWrap))
            break;
        const QModelIndex place = index(row % rows, start.column());
        if (data(place, role).toString().startsWith(sought, sensitivity))
            found += place;
    }
    return found;
}

} // namespace nb
