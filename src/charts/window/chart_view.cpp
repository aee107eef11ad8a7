/*
 * Paints the chart and reacts to the pointer, keeping the look being edited apart from the look in
 * the picture. Changes to look_ wait until draw copies it to shownLook_; the layout is then cached
 * until the data, the look or the widget's size changes.
 */
#include "charts/window/chart_view.h"

#include "charts/look/look_fields.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace nb::charts {
namespace {

constexpr QSize naturalSize{760, 500};
constexpr QSize leastSize{160, 120};

} // namespace

ChartView::ChartView(Container& parent) : Canvas(parent, "Chart", naturalSize) {
    setMinimumSize(leastSize.width(), leastSize.height());
    widget()->setMouseTracking(true);
    onPaint([this](QPainter& painter, const QRect&) { drawing().paint(painter, hovered_); });
    onMouseMove([this](const MousePress& mouse) { hover(drawing().itemAt(mouse.position)); });
    onHover([this](bool) { hover({}); });
    onMouseDown([this](const MousePress& mouse) {
        if (mouse.button == MouseButton::Left)
            toggleSliceAt(mouse.position);
    });
}

void ChartView::draw(chart::Data data) {
    // Compares with the old picture, so this must come before data_ and shownLook_ are replaced.
    // New colors keep a detached slice detached; going from five rows to six clears it, as row
    // numbers may then mean other slices.
    if (look_.type != shownLook_.type || data.rowCount() != data_.rowCount())
        look_.detachedRows.clear();
    data_ = std::move(data);
    shownLook_ = look_;
    hovered_.reset();
    layOutAgain();
}

void ChartView::describe(ScriptObject& members) {
    Canvas::describe(members);
    for (const LookField& field : lookFields()) {
        // The functions keep a reference to the field, so the list from lookFields must outlast
        // them.
        members.addProperty(
            field.name, [this, &field] { return field.read(look_); },
            [this, &field](const Value& value) { field.write(look_, value); });
    }
}

const chart::Drawing& ChartView::drawing() {
    if (!drawing_ || drawingSize_ != widget()->size()) {
        drawingSize_ = widget()->size();
        drawing_ = drawingFor(drawingSize_);
    }
    return *drawing_;
}

void ChartView::hover(std::optional<chart::Item> item) {
    if (std::exchange(hovered_, item) != item)
        refresh();
}

void ChartView::toggleSliceAt(QPoint point) {
    const std::optional<chart::Item> slice = drawing().itemAt(point);
    if (!slice || !chart::isRound(shownLook_.type))
        return;
    // Erasing gives 0 when the row was not detached, and only then is it inserted.
    if (shownLook_.detachedRows.erase(slice->row) == 0)
        shownLook_.detachedRows.insert(slice->row);
    // Copied back so that the next draw, which overwrites shownLook_, keeps the slices as clicked.
    look_.detachedRows = shownLook_.detachedRows;
    layOutAgain();
}

void ChartView::layOutAgain() {
    drawing_.reset();
    refresh();
}

} // namespace nb::charts
