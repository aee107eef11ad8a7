/*
 * Keeps three things in step: the page that the model holds, the scroll bar's range and value, and
 * the highlighted cell. Scrolling, resizing and changes of the table all end in `showFrom`, which
 * sets the three together. A move by click or key is only reported through `moved_`; the page
 * turns when the owner answers with `setActiveColumn` and `showCurrentRow`. `movingByCode_` is
 * what tells the view's own changes of cell and scroll bar from the user's.
 */
#include "platform/ui/grid/grid_view.h"

#include "platform/ui/grid/grid_header.h"
#include "platform/ui/grid/grid_model.h"
#include "platform/ui/internal/whole_number_delegate.h"
#include "platform/ui/internal/whole_numbers.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace nb {
namespace {

constexpr int rowPadding = 6;
constexpr int usualRows = 10;
constexpr int usualColumnWidth = 110;
/// The room that a cell leaves around its text, as the theme draws it.
constexpr int cellPadding = 10;

} // namespace

GridView::GridView(GridModel& model, QScrollBar& scrollBar, Move moved)
    : model_(model), scrollBar_(scrollBar), moved_(std::move(moved)) {
    // The header is replaced first, because the settings made on `horizontalHeader()` below would
    // be lost with the old one.
    setHorizontalHeader(new GridHeader);
    setItemDelegate(new WholeNumberDelegate(this));
    horizontalHeader()->setSectionsClickable(true);
    setModel(&model);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    // The highlight is the view's current index alone, which `showFrom` derives from the table's
    // current record.
    setSelectionMode(NoSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    horizontalHeader()->setHighlightSections(false);
    // The signal comes for changes by code as well, so without the flag `showFrom` would be
    // entered again from its own `setRange` and `setValue`.
    connect(&scrollBar, &QScrollBar::valueChanged, this, [this](int firstRow) {
        if (!movingByCode_)
            showFrom(firstRow);
    });
}

// Only whole rows count: a viewport 205 pixels high with rows of 22 fits 9. The floor of 1 keeps
// paging by key or scroll bar moving even in a viewport lower than a row.
int GridView::rowsThatFit() const {
    return std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
}

void GridView::setActiveColumn(int column) {
    // With three columns 7 becomes 2 and -1 becomes 0; without columns the result is 0, which the
    // inner `max` ensures by keeping the upper bound from falling below the lower.
    activeColumn_ = std::clamp(column, 0, std::max(model_.columnCount() - 1, 0));
}

void GridView::showChanges() {
    showFrom(model_.firstRow());
}

void GridView::showCurrentRow() {
    const int row = model_.currentRow();
    // The clamp keeps the page when the row is already on it. With 10 rows fitting and the page
    // starting at 11, row 15 leaves it at 11, row 25 moves it to 16 and row 5 moves it to 5.
    showFrom(row == 0 ? model_.firstRow() : std::clamp(model_.firstRow(), row - rowsThatFit() + 1, row));
}

void GridView::scrollRows(int rows) {
    showFrom(model_.firstRow() + rows);
}

// The editor is closed before the page turns, while its place still stands for the record being
// edited. A call for the same first row leaves an open editor alone.
void GridView::showFrom(int firstRow) {
    if (firstRow != model_.firstRow())
        endEditing();
    const QScopedValueRollback byCode(movingByCode_, true);
    model_.showPage(firstRow, rowsThatFit());
    // The last value is the first row of the last full page: 100 rows with 10 on the page give 1
    // to 91. An empty table gives 1 to 1.
    scrollBar_.setRange(1, model_.totalRows() - model_.rowCount() + 1);
    scrollBar_.setPageStep(rowsThatFit());
    scrollBar_.setValue(model_.firstRow());
    // Current row 14 on a page from 11 is place 3. A current row of 0, or one outside the page,
    // gives an invalid index, so that nothing is highlighted.
    setCurrentIndex(model_.index(model_.currentRow() - model_.firstRow(), activeColumn_));
    viewport()->update();
}

// An editor belongs to a place on the page, where another record is about to stand.
void GridView::endEditing() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        // Committing comes first, since closing the editor discards what was typed.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// An editor that loses its focus has the delegate commit and close it later. When the view has closed it
// in between, as a move to another page does, the late request names an editor that is gone from the
// view, which hides it at once: it is passed over.
void GridView::commitData(QWidget* editor) {
    if (editor && !editor->isHidden())
        QTableView::commitData(editor);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor && !editor->isHidden())
        QTableView::closeEditor(editor, hint);
}

// A column with a widest text ignores its own `width` and takes the larger of header and text. The
// header is measured in bold where it is drawn so, as bold letters run wider.
int GridView::widthOf(int index) const {
    const GridColumn& column = model_.columns[index];
    const QString widest = model_.widestText(index);
    if (widest.isEmpty())
        return column.width;
    QFont headerFont = horizontalHeader()->font();
    headerFont.setBold(column.headerBold);
    return std::max(QFontMetrics(headerFont).horizontalAdvance(column.header) + cellPadding,
                    widthFor(widest));
}

int GridView::widthFor(const QString& text) const {
    return widestFiguresWidth(fontMetrics(), text) + cellPadding;
}

// A row outside the page is measured as the nearest one on it, since only those have an index to
// take a style from. With an empty page the plain option is used.
QString GridView::shownText(int pageRow, int column, const QString& text) const {
    const QModelIndex index =
        model_.index(std::clamp(pageRow, 0, std::max(model_.rowCount() - 1, 0)), column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect =
        QRect(columnViewportPosition(column), 0, columnWidth(column), verticalHeader()->defaultSectionSize());
    if (index.isValid()) {
        static_cast<WholeNumberDelegate*>(itemDelegate())->describeCell(option, index);
        option.rect.moveTop(visualRect(index).top());
    }
    // Set after `describeCell`, so that the text given is the one measured, whatever the cell
    // itself holds.
    option.text = text;
    return WholeNumberDelegate::shownText(option);
}

void GridView::arrangeColumns() {
    bool anyStretches = false;
    for (int i = 0; i < model_.columnCount(); ++i) {
        const GridColumn& column = model_.columns[i];
        const int width = widthOf(i);
        const bool stretches = width <= 0;
        // A hidden stretching column takes up no room, so it does not count. If no visible column
        // stretches, the last one is made to fill the grid.
        anyStretches |= stretches && column.visible;
        horizontalHeader()->setSectionResizeMode(i,
                                                 stretches ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!stretches)
            setColumnWidth(i, width);
        setColumnHidden(i, !column.visible);
    }
    horizontalHeader()->setStretchLastSection(!anyStretches);
    // The number of columns may have fallen, so the active one is clamped again before
    // `showChanges` highlights it.
    setActiveColumn(activeColumn_);
    updateGeometry();
    showChanges();
}

// Columns that share the room left have no width of their own and count as 110 pixels: widths of
// 80 and 0 ask for 190.
QSize GridView::sizeHint() const {
    int width = 0;
    for (int i = 0; i < model_.columnCount(); ++i) {
        if (model_.columns[i].visible)
            width += widthOf(i) > 0 ? widthOf(i) : usualColumnWidth;
    }
    return {width,
            horizontalHeader()->sizeHint().height() + usualRows * verticalHeader()->defaultSectionSize()};
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Taken before `moved_` runs, which may turn the page and so change what a place on it means.
    // Place 4 on a page from 21 is row 25.
    const int row = model_.firstRow() + current.row();
    const bool byUser = current.isValid() && !movingByCode_;
    QTableView::currentChanged(current, previous);
    if (byUser)
        moved_(row, current.column());
}

// Without this the view would make its first cell current when the current record is out of sight.
void GridView::focusInEvent(QFocusEvent* event) {
    // The cell that the base class picks here is not the user's choice; reported through `moved_`,
    // it would change the table's current record on mere focus.
    const QScopedValueRollback byCode(movingByCode_, true);
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!hadCurrent)
        setCurrentIndex({});
}

// Counts from the table's current record, which may be out of sight, and not from a place on the
// page, where the table view's own keys would stop at the edge. The result may lie outside the
// table, as the caller clamps it: Page Up from row 3 with 10 rows fitting gives -7, which becomes
// 1. Nothing is returned for keys left to the table view, among them Home and End without Ctrl.
std::optional<int> GridView::rowForKey(const QKeyEvent& event) const {
    const int row = model_.currentRow();
    const bool withCtrl = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Up: return row - 1;
    case Qt::Key_Down: return row + 1;
    case Qt::Key_PageUp: return row - rowsThatFit();
    case Qt::Key_PageDown: return row + rowsThatFit();
    case Qt::Key_Home: return withCtrl ? std::optional(1) : std::nullopt;
    case Qt::Key_End: return withCtrl ? std::optional(model_.totalRows()) : std::nullopt;
    default: return {};
    }
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> row = rowForKey(*event);
    if (!row || model_.totalRows() == 0)
        return QTableView::keyPressEvent(event);
    // The entry is stored before the move, while the edited record is still the current one.
    endEditing();
    moved_(std::clamp(*row, 1, std::max(model_.totalRows(), 1)), activeColumn_);
}

void GridView::resizeEvent(QResizeEvent* event) {
    // Asked before the resize. A highlighted row is kept in sight when the grid shrinks, but a
    // user who had scrolled away from it is not pulled back.
    const bool showedCurrentRow = currentIndex().isValid();
    QTableView::resizeEvent(event);
    if (showedCurrentRow)
        showCurrentRow();
    else
        showChanges();
}

void GridView::wheelEvent(QWheelEvent* event) {
    // Sideways turns scroll the columns. The others go to the scroll bar, whose `valueChanged`
    // turns the page, because the table view itself holds no rows beyond it.
    if (event->angleDelta().y() == 0)
        QTableView::wheelEvent(event);
    else
        QApplication::sendEvent(&scrollBar_, event);
}

} // namespace nb
