#pragma once

#include <QTableView>

#include <functional>

class QScrollBar;

namespace nb {

class GridModel;

/// Shows a GridModel's page, and turns it with the keys, the wheel and a scroll bar that stands beside it.
class GridView : public QTableView {
public:
    /// Told of the cell that the user goes to: its row from 1 and its column from 0.
    using Move = std::function<void(int row, int column)>;

    GridView(GridModel& model, QScrollBar& scrollBar, Move moved);

    int activeColumn() const { return activeColumn_; }
    void setActiveColumn(int column);

    /// Shows the table as it is now, from the same row on.
    void showChanges();
    /// Scrolls as little as brings the current record into view.
    void showCurrentRow();
    void scrollRows(int rows);
    int rowsThatFit() const;
    /// Takes the columns' widths and visibility from the model.
    void arrangeColumns();
    /// A column's width in pixels, 0 for one that shares the room left.
    int widthOf(int index) const;
    /// The width of a column that shows this text whole, its digits counted as the widest.
    int widthFor(const QString& text) const;
    /// What a cell of the page draws, by the rule of whole numbers, with the text given.
    QString shownText(int pageRow, int column, const QString& text) const;

private:
    void showFrom(int firstRow);
    void endEditing();
    std::optional<int> rowForKey(const QKeyEvent& event) const;

    QSize sizeHint() const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    GridModel& model_;
    QScrollBar& scrollBar_;
    Move moved_;
    int activeColumn_ = 0;
    bool movingByCode_ = false;
};

} // namespace nb
