/*
 * Joins a table's view, the page model and the widget that draws it into one control for programs
 * and scripts. A move by the user comes from the view to `activateCell`, which moves the table's
 * current record; the table's `moved` signal and a direct call then bring the highlight after it.
 * A user's entry comes from the model to `edit`, which stores it and reports the change. Rows and
 * columns count from 1 here and columns from 0 in the model and view, so each crossing adds or
 * subtracts one.
 */
#include "platform/ui/grid/table_grid.h"

#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/grid/column_object.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/grid/grid_view.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

#include <QHBoxLayout>
#include <QScrollBar>

namespace nb {
namespace {

constexpr int fieldColumnWidth = 120;

// Field names serve as headers too. The width holds only for a column for which the model reports
// no widest text.
std::vector<GridColumn> columnsForFields(const Table& table) {
    std::vector<GridColumn> columns;
    for (const FieldInfo& field : table.fields())
        columns.push_back({.header = field.name, .field = field.name, .width = fieldColumnWidth});
    return columns;
}

} // namespace

TableGrid::TableGrid(Container& parent, const QString& name, std::vector<GridColumn> columns)
    : Input(parent, name, new QFrame) {
    auto* scrollBar = new QScrollBar(Qt::Vertical);
    // The frame is the model's parent and deletes it, so `model_` is a plain pointer.
    model_ = new GridModel(widget(), [this](Record record, int columnIndex, const Value& entry) {
        edit(record, columnIndex, entry);
    });
    // The three settings are passed as functions, so that the model asks for their present state
    // and needs no notice when one changes.
    model_->headerTipsShown = [this] { return window().showsToolTips(); };
    model_->shortYears = [this] { return context().windows.showsShortYears(); };
    model_->minuteClock = [this] { return context().windows.showsMinuteClock(); };
    view_ = new GridView(*model_, *scrollBar, [this](int row, int columnIndex) {
        guarded([&] { activateCell(row, columnIndex + 1); });
    });

    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(scrollBar);
    static_cast<QFrame*>(widget())->setFrameShape(QFrame::StyledPanel);
    widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The frame itself handles no keys: focus given to the control has to land on the view.
    widget()->setFocusProxy(view_);
    // Mouse events arrive at the viewport and key events at the view, so both are watched.
    watchPart(view_);
    watchPart(view_->viewport());

    addScriptMembers();
    setColumns(std::move(columns));
}

// The view calls back into this object, so it must not outlive it.
TableGrid::~TableGrid() {
    // A deleted widget leaves its parent's list of children, so the frame does not delete it a
    // second time.
    delete view_;
}

void TableGrid::show(Table& table) {
    show(TableView(table));
}

void TableGrid::show(TableView&& view) {
    // The model keeps only a pointer, so a view handed over as a temporary must first be moved
    // into the grid.
    ownView_.emplace(std::move(view));
    show(*ownView_);
}

void TableGrid::show(TableView& view) {
    model_->view = &view;
    // Drops the connections to the table shown before, whose changes would otherwise go on
    // redrawing this grid.
    tableWatch_.clear();
    // A change of the data keeps the page where the user left it, while a move of the current
    // record scrolls to it.
    tableWatch_ += view.table().changed.connect([this] { view_->showChanges(); });
    tableWatch_ += view.table().moved.connect([this] { view_->showCurrentRow(); });
    // Columns that exist are kept when another table is shown. `model_->view` is set by now, as
    // `setColumns` already draws the page.
    if (columnCount() == 0)
        setColumns(columnsForFields(view.table()));
    view_->showCurrentRow();
}

TableView& TableGrid::view() const {
    if (!model_->view)
        throw Error("The grid shows no table.");
    return *model_->view;
}

void TableGrid::setColumns(std::vector<GridColumn> columns) {
    model_->changeColumns([&] { model_->columns = std::move(columns); });
    // The getter holds the column's number and not the column, so it stays usable after the list
    // is replaced.
    for (int number = 1; number <= columnCount(); ++number)
        addProperty(QString("Column%1").arg(number), [this, number] { return columnObject(*this, number); });
    view_->arrangeColumns();
}

int TableGrid::columnCount() const {
    return model_->columnCount();
}

const GridColumn& TableGrid::column(int number) const {
    if (number < 1 || number > columnCount())
        throw Error(QString("The grid has no column %1.").arg(number));
    return model_->columns[number - 1];
}

void TableGrid::changeColumn(int number, const std::function<void(GridColumn&)>& change) {
    // The change works on a copy: if it throws, the model's column stays as it was. A wrong number
    // has already thrown in `column`.
    GridColumn changed = column(number);
    change(changed);
    model_->changeColumns([&] { model_->columns[number - 1] = changed; });
    view_->arrangeColumns();
}

void TableGrid::setReadOnly(bool readOnly) {
    model_->isReadOnly = readOnly;
}

int TableGrid::rowCount() const {
    return model_->totalRows();
}

int TableGrid::activeRow() const {
    return model_->currentRow();
}

int TableGrid::activeColumn() const {
    return view_->activeColumn() + 1;
}

std::optional<Record> TableGrid::current() const {
    // The row is checked first, because `view()` throws when nothing is shown.
    return activeRow() > 0 ? std::optional(view().at(activeRow())) : std::nullopt;
}

int TableGrid::shownWidth(int number) const {
    return view_->columnWidth(number - 1);
}

int TableGrid::widthFor(const QString& text) const {
    return view_->widthFor(text);
}

// A row outside the table is ignored, which covers an empty grid, whose `rowCount` is 0. A column
// outside is clamped by the view instead: 9 in a grid of three activates column 3.
void TableGrid::activateCell(int row, int column) {
    if (row < 1 || row > rowCount())
        return;
    // Set before `goTo`, whose `moved` signal already redraws the highlight and would otherwise
    // show it in the old column.
    view_->setActiveColumn(column - 1);
    // A filter or an order makes a row's place differ from its record's number, and the table is
    // moved by the number.
    view().table().goTo(view().at(row).number());
    // Needed for a move within one record, where the highlight changes column though the table
    // stays where it is.
    view_->showCurrentRow();
    runRowHandlers();
}

QString TableGrid::cellText(int row, int columnNumber) const {
    // A hidden column gives an empty text, but a number that no column has still throws.
    return column(columnNumber).visible ? model_->textOf(view().at(row), columnNumber - 1) : QString();
}

QString TableGrid::shownText(int row, int columnNumber) const {
    const QString whole = cellText(row, columnNumber);
    // Turns the table's row into a place on the page: row 13 on a page from 11 is 2. Empty text,
    // which a hidden column gives as well, skips the measuring.
    return whole.isEmpty() ? whole : view_->shownText(row - model_->firstRow(), columnNumber - 1, whole);
}

int TableGrid::columnAt(const QPoint& position) const {
    // The view answers -1 beside the columns, which becomes 0.
    return view_->columnAt(position.x()) + 1;
}

void TableGrid::onRowChange(Action handler) {
    rowHandlers_.push_back(std::move(handler));
}

void TableGrid::runRowHandlers() {
    // Runs over a copy, because a handler may itself call `onRowChange` and so reallocate the
    // list. A handler added that way first runs at the next move.
    for (const Action& handler : std::vector(rowHandlers_))
        handler();
}

Value TableGrid::value() const {
    const std::optional<Record> record = current();
    return record && columnCount() > 0 ? model_->valueOf(*record, view_->activeColumn()) : Value();
}

// Stores straight through the model and not through `edit`, so `userChanged` is not called for a
// value set by code. Without a current record or a column nothing happens.
void TableGrid::showValue(const Value& value) {
    if (const std::optional<Record> record = current(); record && columnCount() > 0)
        model_->store(*record, view_->activeColumn(), value);
}

// Stands for typing, so it respects the disabled and read-only states that `showValue` passes
// over, and takes the same path as an entry in a cell.
void TableGrid::enter(const QString& text) {
    const std::optional<Record> record = current();
    if (record && columnCount() > 0 && isEnabled() && model_->isEditable(view_->activeColumn()))
        edit(*record, view_->activeColumn(), text);
}

void TableGrid::edit(Record record, int columnIndex, const Value& entry) {
    guarded([&] {
        model_->store(record, columnIndex, entry);
        // Reached only if the entry was stored: when `store` throws, as for a number too large for
        // the column's picture, no change is reported.
        userChanged();
    });
}

void TableGrid::refresh() {
    // The rows are brought up to date first, since `showChanges` works out the page and the scroll
    // bar from their count.
    if (model_->view)
        model_->view->refresh();
    view_->showChanges();
    Input::refresh();
}

void TableGrid::scrollRows(int rows) {
    view_->scrollRows(rows);
}

int TableGrid::rowsThatFit() const {
    return view_->rowsThatFit();
}

int TableGrid::cellTop(int row) const {
    const int onPage = row - model_->firstRow();
    const int shown = onPage >= 0 && onPage < model_->rowCount(QModelIndex()) ? onPage : 0;
    // Row positions count from the viewport's top, which lies below the header, so the viewport's
    // own offset is added. The third row on the page, with rows of 22 pixels, is at 44 plus that
    // offset, before mapping to the frame.
    return view_->mapTo(widget(), QPoint(0, view_->rowViewportPosition(shown) + view_->viewport()->y())).y();
}

// Takes 0 and 1 for a row up and down, 2 and 3 for a page; other numbers are ignored. With 9 rows
// fitting, 2 scrolls by -9. The current record does not move.
void TableGrid::scrollByDirection(int direction) {
    enum Direction { RowUp, RowDown, PageUp, PageDown };
    if (direction < RowUp || direction > PageDown)
        return;
    const int rows = direction >= PageUp ? view_->rowsThatFit() : 1;
    view_->scrollRows(direction == RowUp || direction == PageUp ? -rows : rows);
}

void TableGrid::addScriptMembers() {
    // Reads as an empty text while no table is shown, where `view()` would throw. Assigning a name
    // looks the table up in the store and shows it.
    addProperty(
        "RecordSource", [this] { return model_->view ? view().table().name() : QString(); },
        [this](const QString& table) { show(context().store.table(table)); });
    addProperty(
        "ReadOnly", [this] { return model_->isReadOnly; }, [this](bool readOnly) { setReadOnly(readOnly); });
    addProperty("ActiveRow", [this] { return activeRow(); });
    addProperty("ActiveColumn", [this] { return activeColumn(); });
    addProperty("RowCount", [this] { return rowCount(); });
    addProperty("ColumnCount", [this] { return columnCount(); });
    addIndexed("Columns(number)", [this](int number) { return columnObject(*this, number); });
    addMethod("ActivateCell(row, column)", [this](int row, int column) { activateCell(row, column); });
    addMethod("CellText(row, column)", [this](int row, int column) { return cellText(row, column); });
    addMethod("DoScroll(direction)", [this](int direction) { scrollByDirection(direction); });
    // Lets a script run the row handlers without any move; the column passed is ignored.
    addMethod("AfterRowColChange(column)", [this](const Value& /*column*/) { runRowHandlers(); });
}

} // namespace nb
