#include "platform/ui/internal/list_model.h"

#include "platform/core/error.h"

namespace nb {

void ListModel::setItems(const QStringList& items) {
    items_ = items;
    source_ = {};
    reload();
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
