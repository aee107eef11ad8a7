/*
 * Builds trees of Qt layouts out of small item values that hold a widget, a layout, a stretch
 * share or a gap. Constructors create the Qt objects at once without a parent, and adding an item
 * to a box, grid or container hands them to Qt. Copies share the same pointers, so an item belongs
 * in one place only. Derived types are cut down to their base when they enter a list, which works
 * because all that the receiving layout reads lives in the base. Attaching comes last, since it
 * lines up the forms found in the finished tree.
 */
#include "platform/ui/layouts.h"

#include "platform/ui/controls/panel.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/measured_label.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <vector>

namespace nb {
namespace {

// The search for stacked forms recognises this type by its cast and looks inside it, as it does
// for no other widget.
class Card : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        theme::drawPlate(painter, rect(), colors::card, colors::hairline, theme::cardRadius);
    }
};

class Hairline : public QWidget {
public:
    Hairline() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colors::hairline); }
};

QLabel* fixedText(const QString& text) {
    auto* label = new MeasuredLabel;
    // Keeps text with angle brackets literal, where a label would otherwise guess that it is rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* cardTitle(const QString& title) {
    QLabel* label = fixedText(title);
    // The small font of quiet labels: each size and weight more costs every window that shows it a
    // font of its own to load.
    label->setFont(theme::font(theme::smallPoints));
    // Only this one role is set, so the label still inherits its other colours.
    QPalette palette;
    palette.setColor(QPalette::WindowText, colors::quietText);
    label->setPalette(palette);
    // A fixed height leaves any spare height of a taller card to the content below the title.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

/// Marks the grid of a `Form`, for lining up forms.
constexpr auto formMark = "nbForm";

/// The forms that stand one above the other in `layout`: in its columns and cards, but not side by side.
void collectStackedForms(QLayout* layout, std::vector<QGridLayout*>& forms) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        if (grid->property(formMark).toBool())
            forms.push_back(grid);
        // A grid ends the search whether it is marked or not, so a form inside a grid's cell is
        // not lined up with others.
        return;
    }
    const auto* box = qobject_cast<QBoxLayout*>(layout);
    // A row is skipped with all that it holds, so forms side by side keep their own caption
    // widths.
    if (!box || box->direction() != QBoxLayout::TopToBottom)
        return;
    for (int index = 0; index < box->count(); ++index) {
        QLayoutItem* item = box->itemAt(index);
        if (item->layout())
            collectStackedForms(item->layout(), forms);
        else if (auto* card = dynamic_cast<Card*>(item->widget()))
            collectStackedForms(card->layout(), forms);
    }
}

/// Whether the widget bears the name that assistive tools know it by when it is given none: a
/// control's is its script name, which it takes as it is polished.
bool hasDefaultName(QWidget& widget) {
    // This also holds when both names are empty.
    if (widget.accessibleName() == widget.objectName())
        return true;
    const Control* control = ControlEvents::controlOf(&widget);
    return widget.accessibleName().isEmpty() && control && control->widget() == &widget;
}

int captionWidth(const QGridLayout& form) {
    int widest = 0;
    for (int row = 0; row < form.rowCount(); ++row) {
        // A row with an empty caption has no item here and does not count.
        if (const QLayoutItem* caption = form.itemAtPosition(row, 0))
            widest = std::max(widest, caption->sizeHint().width());
    }
    return widest;
}

// Gives the caption columns of stacked forms one minimum width: with captions of 60 and 90 pixels,
// both get 90. A single form needs no such help.
void lineUpStackedForms(QLayout* content) {
    std::vector<QGridLayout*> forms;
    collectStackedForms(content, forms);
    if (forms.size() < 2)
        return;
    int widest = 0;
    for (const QGridLayout* form : forms)
        widest = std::max(widest, captionWidth(*form));
    for (QGridLayout* form : forms)
        form->setColumnMinimumWidth(0, widest);
}

// Declared ahead because the two overloads call each other, down through nested widgets and
// layouts.
bool growsVertically(const QLayout& layout);

/// Follows `QWidgetItem::expandingDirections`, without its cache of size hints.
bool growsVertically(const QWidget& widget) {
    const QSizePolicy::Policy policy = widget.sizePolicy().verticalPolicy();
    if (policy & QSizePolicy::ExpandFlag)
        return true;
    // A widget that merely may grow counts only if something in its own layout asks for height, as
    // with a card around a list.
    return (policy & QSizePolicy::GrowFlag) && widget.layout() && growsVertically(*widget.layout());
}

/// Whether anything in `layout` asks for more height. Unlike `expandingDirections`, this computes no size
/// hints, which the window would compute again once it is polished.
bool growsVertically(const QLayout& layout) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        // An item aligned vertically keeps its natural height, so whatever it holds cannot use
        // more.
        if (item->alignment() & Qt::AlignVertical_Mask)
            continue;
        // What is neither layout nor widget is a spacer; a stretch in a column expands vertically
        // and so counts.
        const bool grows = item->layout()   ? growsVertically(*item->layout())
                           : item->widget() ? growsVertically(*item->widget())
                                            : item->expandingDirections().testFlag(Qt::Vertical);
        if (grows)
            return true;
    }
    return false;
}

template <class Layout>
Layout* withSpacing(Layout* layout, int spacing) {
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

LayoutItem::LayoutItem(Control& control) : widget_(control.widget()) {}

LayoutItem::LayoutItem(QWidget* widget) : widget_(widget) {}

LayoutItem::LayoutItem(const QString& text) : widget_(fixedText(text)) {}

// Lets a literal stand directly in a braced list, since the language would not chain the two
// conversions by way of QString.
LayoutItem::LayoutItem(const char* text) : LayoutItem(QString(text)) {}

// Changes a copy and leaves the original's share alone, but both still refer to the same widget or
// layout.
LayoutItem LayoutItem::grow(int share) const {
    LayoutItem item = *this;
    item.share_ = share;
    return item;
}

LayoutItem LayoutItem::aligned(Qt::Alignment alignment) const {
    LayoutItem item = *this;
    item.alignment_ = alignment;
    return item;
}

void LayoutItem::attachTo(Container& container) const {
    attachTo(container, dynamic_cast<Panel*>(&container) ? 0 : theme::margin);
}

void LayoutItem::attachTo(Container& container, int margin) const {
    QWidget* host = container.widget();
    auto* outer = qobject_cast<QBoxLayout*>(host->layout());
    // An existing box is kept, so attaching again adds to the earlier content instead of replacing
    // it.
    if (!outer)
        outer = withSpacing(new QVBoxLayout(host), 0);
    QLayout* content = toLayout();
    content->setContentsMargins(margin, margin, margin, margin);
    // Forms are lined up within this content only, not with those attached by another call.
    lineUpStackedForms(content);
    outer->addLayout(content);
}

QLayout* LayoutItem::toLayout() const {
    // A bare widget, gap or stretch is wrapped in a temporary column, whose Qt layout outlives it.
    // Each such call makes a new layout, so call this once per item.
    return layout_ ? layout_ : Column{*this}.layout_;
}

Rule::Rule() : LayoutItem(new Hairline) {}

Span::Span(const LayoutItem& item, int columns, int rows) : LayoutItem(item) {
    columnSpan_ = columns;
    rowSpan_ = rows;
}

BoxLayout::BoxLayout(Qt::Orientation orientation, std::initializer_list<LayoutItem> items) {
    const auto direction = orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    layout_ = withSpacing(new QBoxLayout(direction), theme::spacing);
    for (const LayoutItem& item : items)
        add(item);
}

BoxLayout& BoxLayout::add(const LayoutItem& item) {
    auto* box = static_cast<QBoxLayout*>(layout_);
    if (item.widget_) {
        box->addWidget(item.widget_, item.share_, item.alignment_);
    } else if (item.layout_) {
        box->addLayout(item.layout_, item.share_);
        // Adding a layout to a box takes no alignment, so it is set afterwards.
        item.layout_->setAlignment(item.alignment_);
    } else if (item.share_ > 0) {
        // A share wins over a gap: a space that was told to grow becomes a plain stretch without
        // its fixed pixels.
        box->addStretch(item.share_);
    } else {
        box->addSpacing(item.gap_);
    }
    return *this;
}

BoxLayout& BoxLayout::spacing(int pixels) {
    layout_->setSpacing(pixels);
    return *this;
}

Grid::Grid(std::initializer_list<std::initializer_list<LayoutItem>> rows) {
    layout_ = withSpacing(new QGridLayout, theme::keySpacing);
    for (const auto& row : rows)
        addRow(row);
}

Grid& Grid::add(const LayoutItem& item, int row, int column) {
    auto* grid = static_cast<QGridLayout*>(layout_);
    if (item.widget_)
        grid->addWidget(item.widget_, row, column, item.rowSpan_, item.columnSpan_, item.alignment_);
    else if (item.layout_)
        grid->addLayout(item.layout_, row, column, item.rowSpan_, item.columnSpan_, item.alignment_);
    else if (item.gap_ > 0)
        grid->addItem(new QSpacerItem(item.gap_, item.gap_, QSizePolicy::Fixed, QSizePolicy::Minimum), row,
                      column);
    // The share goes to the item's first column, never to its row, and holds for the whole column.
    if (item.share_ > 0)
        grid->setColumnStretch(column, item.share_);
    // Counts the item's first row only, so the next row may continue beside an item that spans
    // several.
    nextRow_ = std::max(nextRow_, row + 1);
    return *this;
}

Grid& Grid::addRow(std::initializer_list<LayoutItem> items) {
    const auto* grid = static_cast<QGridLayout*>(layout_);
    const int row = nextRow_;
    int column = 0;
    for (const LayoutItem& item : items) {
        // Steps over cells covered from above: after a first row of an item two rows high and
        // another, the second row's first item lands in column 1.
        while (grid->itemAtPosition(row, column))
            ++column;
        add(item, row, column);
        column += item.columnSpan_;
    }
    nextRow_ = row + 1;
    return *this;
}

Grid& Grid::spacing(int pixels) {
    static_cast<QGridLayout*>(layout_)->setSpacing(pixels);
    return *this;
}

Grid& Grid::equalColumns() {
    auto* grid = static_cast<QGridLayout*>(layout_);
    int widest = 0;
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const QWidget* widget = grid->itemAt(index)->widget();
        // Spanning items and nested layouts do not count. A widget's maximum caps its hint, so a
        // hint of 40 with a maximum of 30 counts as 30.
        if (widget && columns == 1)
            widest = std::max(widest, std::min(widget->minimumSizeHint().width(), widget->maximumWidth()));
    }
    for (int column = 0; column < grid->columnCount(); ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, widest);
    }
    return *this;
}

Grid& Grid::growColumn(int column, int share) {
    static_cast<QGridLayout*>(layout_)->setColumnStretch(column, share);
    return *this;
}

Grid& Grid::growRow(int row, int share) {
    static_cast<QGridLayout*>(layout_)->setRowStretch(row, share);
    return *this;
}

Form::Form(std::initializer_list<Line> lines) {
    grid_.spacing(theme::lineSpacing).growColumn(1);
    // Both items now refer to one Qt grid, so rows added through the inner grid appear in the
    // form.
    layout_ = grid_.layout_;
    // Must follow the call that sets the spacing in both directions, which would overwrite it.
    static_cast<QGridLayout*>(layout_)->setHorizontalSpacing(theme::spacing);
    layout_->setProperty(formMark, true);
    for (const Line& line : lines)
        add(line.caption, line.field, line.unit);
}

Form& Form::add(const LayoutItem& caption, const LayoutItem& field, const LayoutItem& unit) {
    grid_.addRow({caption, field, unit});
    const auto* label = qobject_cast<QLabel*>(caption.widget_);
    // The caption names the field for assistive tools only if it is a label and the field has no
    // name of its own.
    if (label && field.widget_ && hasDefaultName(*field.widget_))
        field.widget_->setAccessibleName(label->text());
    return *this;
}

// The card is the item's widget and no layout is set, so other layouts place a group as a single
// widget.
Group::Group(const QString& title, const LayoutItem& content) : LayoutItem(new Card) {
    auto* column = new QVBoxLayout(widget_);
    constexpr int padding = theme::cardPadding;
    column->setContentsMargins(padding, title.isEmpty() ? padding : theme::lineSpacing, padding, padding);
    column->setSpacing(theme::keySpacing);
    if (!title.isEmpty())
        column->addWidget(cardTitle(title));
    QLayout* inside = content.toLayout();
    column->addLayout(inside);
    // Content that does not ask for room stays under the title when a neighbour makes the card taller.
    if (!growsVertically(*inside))
        inside->setAlignment(Qt::AlignTop);
    widget_->setAccessibleName(title);
}

} // namespace nb
