#pragma once

#include "platform/ui/controls/lists.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace nb {

/// The entries of a list as Qt's views want them: its own texts, or those of a source.
class ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setItems(const QStringList& items);
    void setSource(ListSource source);
    void setColumnCount(int columns);
    /// Shows every column of an entry in its one column, parted by `separator`.
    void joinColumns(const QString& separator) { separator_ = separator; }
    /// Asks the source for its count again, and has the views show every entry anew.
    void reload();
    /// As `reload`, but a changed count is told to the views as rows added or taken at the end.
    void recount();
    bool hasSource() const { return bool(source_.count); }
    /// All entries; of a source, a copy.
    QStringList items() const;
    /// The whole text of an entry, counted from 1; empty outside the list.
    QString text(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// As Qt's, but in a long list only the entries nearest the start are searched, so that typing
    /// into a list of millions finds what is near or tells at once that nothing is.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    QStringList items_;
    ListSource source_;
    int rows_ = 0;
    int columns_ = 1;
    QString separator_;
};

} // namespace nb
