#pragma once

#include "platform/tables/table_view.h"
#include "platform/ui/grid/grid_column.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace nb {

/// One page of a table's rows. An item view does work for every row that its model has, so it is
/// told only of those that fit, and a grid costs the same whatever the size of its table.
///
/// "Rows" are those of the table's view and count from 1; model indexes are places on the page.
class GridModel : public QAbstractTableModel {
public:
    /// Told what the user typed into a cell, or the new state of its check box.
    using Edit = std::function<void(Record record, int column, const Value& entry)>;

    GridModel(QObject* parent, Edit edited);

    /// The rows shown, owned by the grid or by its window.
    TableView* view = nullptr;
    std::vector<GridColumn> columns;
    bool isReadOnly = false;
    /// Whether dates are shown with two-digit years.
    std::function<bool()> shortYears = [] { return false; };
    /// Whether date-times are shown on the 24-hour clock without seconds.
    std::function<bool()> minuteClock = [] { return false; };
    /// Whether the headers show their tooltips.
    std::function<bool()> headerTipsShown = [] { return true; };

    int totalRows() const { return view ? view->count() : 0; }
    /// The row of the table's current record, or 0.
    int currentRow() const;
    int firstRow() const { return firstRow_; }

    /// Shows at most `rowsThatFit` rows from `firstRow` on, as the table is now.
    void showPage(int firstRow, int rowsThatFit);
    /// Runs a change of `columns`.
    void changeColumns(const std::function<void()>& change);

    /// The value of a cell's field, or the text of a cell without one.
    Value valueOf(Record record, int column) const;
    QString textOf(Record record, int column) const;
    bool isEditable(int column) const;
    /// Stores an entry; a text is read as the kind of value that the cell holds. A number that the
    /// column's picture cannot hold is refused with an Error.
    void store(Record record, int column, const Value& entry) const;
    /// The widest text that a column must show whole, or nothing for a column that takes its width.
    QString widestText(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& entry, int role) override;

private:
    std::optional<Record> recordAt(const QModelIndex& index) const;
    std::optional<FieldKind> kindOf(int column) const;
    bool isCheckBox(int column) const;
    Qt::Alignment alignmentOf(int column) const;
    QVariant cellData(Record record, int column, int role) const;
    /// A number rounded as the column's picture shows it; an Error when the picture cannot hold it.
    Value withinPicture(int column, const Value& value) const;

    Edit edited_;
    int firstRow_ = 1;
    int pageRows_ = 0;
};

} // namespace nb
