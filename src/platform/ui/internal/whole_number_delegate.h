#pragma once

#include <QStyledItemDelegate>

namespace nb {

/// Draws the cells of a grid or list by the rule of whole numbers: a number that is wider than its
/// cell shows the marker, and hovering over any cell that shows less than its text shows all of it.
/// A cell whose model gives a number picture in `pictureRole` takes no more digits than it holds.
class WholeNumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// What a cell draws of its text, as its view lays it out now.
    static QString shownText(const QStyleOptionViewItem& option);
    /// Fills in what the cell at `index` holds: its text, font, alignment and colours.
    void describeCell(QStyleOptionViewItem& option, const QModelIndex& index) const {
        initStyleOption(&option, index);
    }

    /// The role in which a model gives a cell's number picture, such as "999,999,999.99".
    static constexpr int pictureRole = Qt::UserRole + 1;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace nb
