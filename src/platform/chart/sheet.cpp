/*
 * Shares out a chart's room and passes colours, faces and labels on to the scene. Each strip taken
 * shrinks the free room that later calls see, so the order of the calls decides which part lies
 * further out.
 */
#include "platform/chart/sheet.h"

#include "platform/chart/paints.h"
#include "platform/chart/scale.h"

#include <algorithm>
#include <utility>

namespace nb::chart {
namespace {

/// The depth that is drawn half as deep as the greatest.
constexpr double halfwayDepth = 600;

} // namespace

// With free room from 0 to 300, a top strip of 30 with a gap of 10 covers 0 to 30 and leaves 40 to
// 300. Nothing checks that the strip fits.
QRectF Sheet::take(Qt::Edge edge, double thickness, double gap) {
    QRectF strip = free;
    switch (edge) {
    case Qt::TopEdge:
        strip.setHeight(thickness);
        free.setTop(strip.bottom() + gap);
        break;
    case Qt::BottomEdge:
        strip.setTop(free.bottom() - thickness);
        free.setBottom(strip.top() - gap);
        break;
    case Qt::LeftEdge:
        strip.setWidth(thickness);
        free.setLeft(strip.right() + gap);
        break;
    case Qt::RightEdge:
        strip.setLeft(free.right() - thickness);
        free.setRight(strip.left() - gap);
        break;
    }
    return strip;
}

QColor Sheet::seriesColor(int series) const {
    return shapeColor(look, series, data.seriesCount());
}

QColor Sheet::rowColor(int row) const {
    return shapeColor(look, row, data.rowCount());
}

// Grows ever more slowly towards 1: a depth of 200 gives 0.25, 600 gives 0.5 and 1800 gives 0.75.
// A negative depth counts as none.
double Sheet::depthShare() const {
    const double depth = std::max(look.depth, 0.0);
    return depth / (depth + halfwayDepth);
}

void Sheet::addFace(QPolygonF points, const QColor& color, double light, std::optional<Item> item) {
    const QBrush fill = shapeBrush(look, lit(color, light));
    scene.add({.points = std::move(points), .fill = fill, .item = item, .light = light});
}

void Sheet::addValueLabel(Item item, QPointF center) {
    if (!look.showsValues)
        return;
    // Shape labels, once there are any, replace the values and are picked by row alone, so the
    // series of a row share them.
    const QString text = data.shapeLabels.isEmpty()
                             ? valueLabelText(data.value(item), data.series.at(item.series).decimals)
                             : data.shapeLabels.value(item.row);
    scene.addShapeLabel(text, look.shapeLabels, center, free);
}

} // namespace nb::chart
