#pragma once

#include "platform/core/signal.h"
#include "platform/tables/table_view.h"
#include "platform/ui/controls/input.h"
#include "platform/ui/grid/grid_column.h"

#include <memory>
#include <optional>
#include <vector>

namespace nb {

class GridModel;
class GridView;

/// A grid over a table, which it follows. Its highlighted row is the table's current record, and its
/// `Value` is the active cell's. Rows and columns count from 1. `onChange` runs after a user's edit.
///
/// Scripts also have `RecordSource`, `ActivateCell(row, column)`, `ActiveRow`, `ActiveColumn`,
/// `RowCount`, `ColumnCount`, `DoScroll(direction)`, `AfterRowColChange`, `ReadOnly`, and `Column1`…
/// with `Header1.Caption`, `Text1.Value`, `Text1.Text`, `ControlSource`, `Width`, `Visible` and colours.
class TableGrid : public Input {
public:
    TableGrid(Container& parent, const QString& name, std::vector<GridColumn> columns = {});
    ~TableGrid() override;

    /// Shows a table or a view of one. A grid without columns gets one for each field.
    void show(Table& table);
    /// Shows the caller's own view, which must outlive the grid: a later change of its filter or
    /// order is what the grid shows, and its highlighted row, after a `refresh`.
    void show(TableView& view);
    /// Shows a view that the grid keeps for itself.
    void show(TableView&& view);
    /// What is being shown; an Error when nothing is. Call `refresh` after changing its filter or order.
    TableView& view() const;

    void setColumns(std::vector<GridColumn> columns);
    int columnCount() const;
    /// The width in pixels that a column has on the screen.
    int shownWidth(int number) const;
    /// The width that a column needs to show this text whole.
    int widthFor(const QString& text) const;
    const GridColumn& column(int number) const;
    /// Changes one column: `changeColumn(2, [](GridColumn& column) { column.header = "Y"; })`.
    void changeColumn(int number, const std::function<void(GridColumn&)>& change);
    /// Keeps even the editable columns from being edited.
    void setReadOnly(bool readOnly = true);

    int rowCount() const;
    /// The row of the current record, or 0.
    int activeRow() const;
    int activeColumn() const;
    /// The current record, if the grid has it.
    std::optional<Record> current() const;
    /// Goes to a cell as a user would, running the `onRowChange` handlers. One outside is ignored.
    void activateCell(int row, int column = 1);
    QString cellText(int row, int column) const;
    /// What the cell draws of that text in its present width: a number too wide for it draws the
    /// marker, which hovering over the cell explains with the whole text.
    QString shownText(int row, int column) const;
    /// Turns the page by whole rows, upward for a negative count.
    void scrollRows(int rows);
    int rowsThatFit() const;
    /// The top of a row's cells, measured from the grid's top; that of the first row shown when
    /// the row is outside the page.
    int cellTop(int row) const;
    /// The column under a point of the grid's cells, as a mouse event inside the grid tells it; 0 for none.
    int columnAt(const QPoint& position) const;

    /// Runs when the user, or `activateCell`, has gone to another cell.
    void onRowChange(Action handler);

    Value value() const override;
    /// Types into the active cell, if it is editable.
    void enter(const QString& text) override;
    void refresh() override;

protected:
    void showValue(const Value& value) override;

private:
    void edit(Record record, int columnIndex, const Value& entry);
    void runRowHandlers();
    void scrollByDirection(int direction);
    void addScriptMembers();

    /// The view shown when the caller handed none of its own.
    std::optional<TableView> ownView_;
    GridModel* model_;
    GridView* view_;
    Connections tableWatch_;
    std::vector<Action> rowHandlers_;
};

} // namespace nb
