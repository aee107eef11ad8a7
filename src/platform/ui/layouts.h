#pragma once

#include <QString>

#include <initializer_list>

class QLayout;
class QWidget;

namespace nb {

class Container;
class Control;

/// One thing in a layout: a control, a fixed text, another layout, a gap or a raw widget.
class LayoutItem {
public:
    /// An empty cell.
    LayoutItem() = default;
    LayoutItem(Control& control);
    LayoutItem(QWidget* widget);
    LayoutItem(const QString& text);
    LayoutItem(const char* text);

    /// Gives the item this share of the spare room along its row or column.
    LayoutItem grow(int share = 1) const;
    /// Keeps the item at its natural size, at that side of its cell.
    LayoutItem aligned(Qt::Alignment alignment) const;

    /// Makes the item the content of a window, page or panel, with the theme's margin or `margin`.
    void attachTo(Container& container) const;
    void attachTo(Container& container, int margin) const;

protected:
    friend class BoxLayout;
    friend class Form;
    friend class Grid;
    friend class Group;
    friend struct Span;

    /// The item as a layout, wrapping it when it is none.
    QLayout* toLayout() const;

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int share_ = 0;
    int gap_ = 0;
    int columnSpan_ = 1;
    int rowSpan_ = 1;
    Qt::Alignment alignment_;
};

/// Empty room that takes what is spare.
struct Stretch : LayoutItem {
    explicit Stretch(int share = 1) { share_ = share; }
};

/// A fixed gap.
struct Space : LayoutItem {
    explicit Space(int pixels = 8) { gap_ = pixels; }
};

/// A thin horizontal line.
struct Rule : LayoutItem {
    Rule();
};

/// An item that takes the spare room: `Column{Grow{list_}, Row{…}}`.
struct Grow : LayoutItem {
    explicit Grow(const LayoutItem& item, int share = 1) : LayoutItem(item.grow(share)) {}
};

/// An item over several cells of a grid; the cells that it covers are not listed.
struct Span : LayoutItem {
    Span(const LayoutItem& item, int columns, int rows = 1);
};

/// What rows and columns share.
class BoxLayout : public LayoutItem {
public:
    BoxLayout& add(const LayoutItem& item);
    BoxLayout& spacing(int pixels);

protected:
    BoxLayout(Qt::Orientation orientation, std::initializer_list<LayoutItem> items);
};

/// Items side by side.
struct Row : BoxLayout {
    Row(std::initializer_list<LayoutItem> items = {}) : BoxLayout(Qt::Horizontal, items) {}
};

/// Items one above the other.
struct Column : BoxLayout {
    Column(std::initializer_list<LayoutItem> items = {}) : BoxLayout(Qt::Vertical, items) {}
};

/// Items in rows and columns: `Grid{{a, b, c}, {Span{d, 2}, e}}`. `{}` leaves a cell empty.
class Grid : public LayoutItem {
public:
    Grid(std::initializer_list<std::initializer_list<LayoutItem>> rows = {});

    /// Puts an item in a cell; rows and columns count from 0.
    Grid& add(const LayoutItem& item, int row, int column);
    /// Adds a row below the others.
    Grid& addRow(std::initializer_list<LayoutItem> items);
    Grid& spacing(int pixels);
    /// Shares the width equally among the columns, as on a keypad. Call it once they are filled.
    Grid& equalColumns();
    Grid& growColumn(int column, int share = 1);
    Grid& growRow(int row, int share = 1);

private:
    int nextRow_ = 0;
};

/// Captions on the left, their fields on the right: `Form{{"Amount:", amount_}, …}`. Forms that stand
/// one above the other in a window, each in its card or not, share the width of their captions, so
/// that their fields start at one edge.
class Form : public LayoutItem {
public:
    /// A caption (a text or a label), its field, and perhaps a unit after it, such as "/ Month".
    struct Line {
        LayoutItem caption;
        LayoutItem field;
        LayoutItem unit = {};
    };

    Form(std::initializer_list<Line> lines = {});
    Form& add(const LayoutItem& caption, const LayoutItem& field, const LayoutItem& unit = {});

private:
    Grid grid_;
};

/// A quiet card around related items, with a title unless that is empty.
class Group : public LayoutItem {
public:
    Group(const QString& title, const LayoutItem& content);
};

} // namespace nb
