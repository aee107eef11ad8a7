/*
 * Paints the cells of a view with text already fitted to their room, and limits what is typed into
 * cells that have a number picture. `paint` and `helpEvent` both fill in the cell's option and ask
 * `shownText`, so the tooltip appears just where the drawn text differs from the full one.
 */
#include "platform/ui/internal/whole_number_delegate.h"

#include "platform/core/number_picture.h"
#include "platform/ui/internal/whole_numbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace nb {
namespace {

// An option may come without a widget; the application's style then stands in.
QStyle& styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? *option.widget->style() : *QApplication::style();
}

/// Lets the user type only what a number picture holds, as a box with that mask does.
class PictureFilter : public QValidator {
public:
    PictureFilter(QObject* parent, const QString& picture)
        : QValidator(parent), picture_(NumberPicture::parse(picture)) {}

    // A line edit refuses a keystroke that leaves its text `Invalid`. `Intermediate` is not used,
    // so the picture has to accept each half-typed text on the way to a number.
    State validate(QString& text, int&) const override {
        return picture_.accepts(text) ? Acceptable : Invalid;
    }

private:
    NumberPicture picture_;
};

} // namespace

QWidget* WholeNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    const QString picture = index.data(pictureRole).toString();
    // Editors of other kinds stay as they are. The line edit is the filter's parent and deletes it
    // along with itself.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && !picture.isEmpty())
        line->setValidator(new PictureFilter(line, picture));
    return editor;
}

QString WholeNumberDelegate::shownText(const QStyleOptionViewItem& option) {
    QStyle& style = styleOf(option);
    const QRect area = style.subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The style leaves this much on either side of the text inside that area.
    const int inset = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // With a focus margin of 2 the inset is 3, so an area of 80 leaves 74 for the text.
    return fittedText(option.fontMetrics, option.text, area.width() - 2 * inset);
}

void WholeNumberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Replaced before the style draws, which would otherwise elide a long number into a shorter
    // one.
    cell.text = shownText(cell);
    styleOf(cell).drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

bool WholeNumberDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A tooltip that the model gives itself takes precedence and is left to the base class.
    if (event && event->type() == QEvent::ToolTip && index.isValid() &&
        !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (!cell.text.isEmpty() && shownText(cell) != cell.text) {
            // Given the cell's rectangle, Qt hides the tip once the mouse leaves the cell.
            QToolTip::showText(event->globalPos(), cell.text, view, view->visualRect(index));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace nb
