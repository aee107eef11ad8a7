#include "platform/ui/controls/lists.h"
#include "platform/ui/internal/list_model.h"
#include "platform/ui/internal/whole_numbers.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <utility>

namespace nb {
namespace {

constexpr int entriesInView = 16;
constexpr int entriesMeasured = 200;
constexpr int widestDigits = 32;
constexpr int narrowestDigits = 2;

class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, theme::compactHeight});
    }
};

/// Measures only its first entries, and builds its open list only when that is wanted. An entry too
/// long for the closed list ends with "…", where the style would cut it off at the arrow.
class ComboBox : public QComboBox {
public:
    /// The chosen entry as the closed list shows it.
    QString shownText() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (option.editable)
            return option.currentText;
        // The style leaves a pixel on either side of the text.
        const int room =
            style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                .width() -
            2;
        return fittedText(*this, option.currentText, room);
    }

    QSize sizeHint() const override {
        const int height = std::max(theme::controlHeight, fontMetrics().height());
        // A list given its width need not measure its entries.
        fitted_ =
            minimumWidth() > 0
                ? QSize(minimumWidth(), height)
                : QSize(std::clamp(widestEntry(), digitsWidth(narrowestDigits), digitsWidth(widestDigits)),
                        height);
        return fitted_;
    }
    QSize minimumSizeHint() const override {
        return sizeHint().boundedTo({digitsWidth(widestDigits / 2), QWIDGETSIZE_MAX});
    }

    /// Has the window lay it out again if entries from `row` on changed; only the first ones are
    /// measured.
    void refitFrom(int row) {
        if (row < entriesMeasured)
            refit();
    }

    /// Has the window lay it out again if its entries changed the room it asks for. A window laid out
    /// at every entry added would cost a long script that fills a list with each repaint. The entries
    /// are measured once the changes are over, not at each of them.
    void refit() {
        if (std::exchange(isRefitting_, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                isRefitting_ = false;
                const QSize before = fitted_;
                if (sizeHint() != before)
                    updateGeometry();
            },
            Qt::QueuedConnection);
    }

    void showPopup() override {
        if (!dynamic_cast<RoomyRows*>(itemDelegate())) {
            setItemDelegate(new RoomyRows(this));
            static_cast<QListView*>(view())->setUniformItemSizes(true);
        }
        view()->setMinimumWidth(widestEntry());
        QComboBox::showPopup();
    }

protected:
    // Qt's box forgets its size at its first show and has the window laid out again before its first
    // paint; this one's size comes from its entries, measured already, and it asks again itself.
    void showEvent(QShowEvent* event) override { QWidget::showEvent(event); }

    void paintEvent(QPaintEvent* event) override {
        if (isEditable())
            return QComboBox::paintEvent(event);
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shownText();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    static constexpr int arrowRoom = 18;

    int digitsWidth(int digits) const { return theme::widthForDigits(*this, digits) + arrowRoom; }
    int widestEntry() const {
        // A list that follows a table is laid out again at each change, mostly with the same entries,
        // and shaping a text is what measuring it costs.
        if (font() != measuredFont_ || widths_.size() > 4 * entriesMeasured) {
            widths_.clear();
            measuredFont_ = font();
        }
        int widest = 0;
        for (int row = 0; row < std::min(count(), entriesMeasured); ++row) {
            const QString text = itemText(row);
            auto found = widths_.constFind(text);
            if (found == widths_.cend())
                found = widths_.insert(text, theme::textWidth(*this, text));
            widest = std::max(widest, *found);
        }
        return widest + digitsWidth(0);
    }

    /// The room last asked for.
    mutable QSize fitted_;
    bool isRefitting_ = false;
    /// The widths of entries measured so far, in the font they were measured in.
    mutable QHash<QString, int> widths_;
    mutable QFont measuredFont_;
};

} // namespace

DropDown::DropDown(Container& parent, const QString& name, const QStringList& items)
    : List(parent, name, new ComboBox) {
    box()->setModel(&model());
    box()->setMaxVisibleItems(entriesInView);
    setItems(items);
    choose(1);
    QObject::connect(box(), &QComboBox::activated,
                     [this](int row) { guarded([this, row] { pick(row + 1); }); });
    auto* combo = static_cast<ComboBox*>(box());
    const auto refitFrom = [combo](const QModelIndex&, int first) { combo->refitFrom(first); };
    QObject::connect(&model(), &QAbstractItemModel::modelReset, combo, [combo] { combo->refit(); });
    QObject::connect(&model(), &QAbstractItemModel::rowsInserted, combo, refitFrom);
    QObject::connect(&model(), &QAbstractItemModel::rowsRemoved, combo, refitFrom);
    QObject::connect(&model(), &QAbstractItemModel::dataChanged, combo,
                     [combo](const QModelIndex& first) { combo->refitFrom(first.row()); });
}

QComboBox* DropDown::box() const {
    return static_cast<QComboBox*>(widget());
}

QString DropDown::clippedCaption() const {
    const auto* box = static_cast<const ComboBox*>(widget());
    return box->shownText() == box->currentText() ? QString() : box->currentText();
}

void DropDown::showAllColumns() {
    changeEntries([this] { model().joinColumns(QString(3, u' ')); });
}

void DropDown::setEditable() {
    box()->setEditable(true);
    box()->setInsertPolicy(QComboBox::NoInsert);
    box()->setCompleter(nullptr);
    watchPart(box()->lineEdit());
    QObject::connect(box()->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
        guarded([&] {
            showTyped(text);
            userChanged();
        });
    });
}

void DropDown::showTyped(const QString& text) {
    const QString typed = text;
    const int cursor = box()->lineEdit()->cursorPosition();
    choose(indexOf(typed));
    box()->setEditText(typed);
    box()->lineEdit()->setCursorPosition(cursor);
}

QString DropDown::text() const {
    return box()->isEditable() ? box()->currentText() : List::text();
}

void DropDown::enter(const QString& text) {
    if (!box()->isEditable() || indexOf(text) > 0)
        return List::enter(text);
    guarded([&] {
        showTyped(text);
        userChanged();
        fireForUser({EventKind::LostFocus});
    });
}

void DropDown::showValue(const Value& value) {
    List::showValue(value);
    if (box()->isEditable() && value.isText() && value.text() != text())
        box()->setEditText(value.text());
}

void DropDown::showIndex(int index) {
    box()->setCurrentIndex(index - 1);
    box()->update();
}

} // namespace nb
