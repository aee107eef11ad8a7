/*
 * Collects the laid-out figures, spots and labels of a chart, paints them and finds the item under
 * a point. The order of adding is the order of painting, so itemAt searches the figures backwards
 * to meet the foremost first. Shape labels also leave their bounds behind, which later ones must
 * avoid.
 */
#include "platform/chart/scene.h"

#include "platform/chart/paints.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace nb::chart {
namespace {

// Reaches further than the marker's radius, so a point is found before the pointer touches it.
constexpr double spotReach = 10;
constexpr double spotRadius = 5.5;
constexpr double spotRimLight = -0.4;

void paintFigure(QPainter& painter, const Figure& figure, const QBrush& fill) {
    painter.setPen(figure.pen);
    painter.setBrush(fill);
    if (fill.style() == Qt::NoBrush)
        painter.drawPolyline(figure.points);
    else
        painter.drawPolygon(figure.points);
}

QRectF movedInside(QRectF box, const QRectF& area) {
    // If the box is larger than the area, its left and top edges stay inside and the rest runs
    // over.
    box.moveLeft(std::max(std::min(box.left(), area.right() - box.width()), area.left()));
    box.moveTop(std::max(std::min(box.top(), area.bottom() - box.height()), area.top()));
    return box;
}

} // namespace

void Scene::add(Figure figure) {
    figures_.push_back(std::move(figure));
}

void Scene::add(const Label& label, QPointF center) {
    if (!label.text().isEmpty())
        labels_.push_back({label, center});
}

void Scene::addShapeLabel(const QString& text, const TextStyle& style, QPointF center, const QRectF& area) {
    // Measuring is the costly step, and in a crowded chart most labels fail this test first.
    const auto covers = [&](const QRectF& taken) { return taken.contains(center); };
    if (text.isEmpty() || std::ranges::any_of(shapeLabelBounds_, covers))
        return;

    const Label label(text, style, area.size() / 2);
    // The test for overlap uses the box after the move, since that is where the label will stand.
    // Labels added earlier win.
    const QRectF bounds = movedInside(label.boundsAt(center), area);
    if (std::ranges::any_of(shapeLabelBounds_, [&](const QRectF& taken) { return taken.intersects(bounds); }))
        return;
    shapeLabelBounds_.push_back(bounds);
    add(label, bounds.center());
}

void Scene::addSpot(Item item, QPointF place) {
    spots_.push_back({item, place});
}

std::optional<Item> Scene::itemAt(QPointF point) const {
    const auto distance = [&](const Spot& spot) { return QLineF(spot.place, point).length(); };
    const auto nearest = std::ranges::min_element(spots_, {}, distance);
    if (nearest != spots_.end() && distance(*nearest) <= spotReach)
        return nearest->item;

    const auto hit = std::find_if(figures_.rbegin(), figures_.rend(), [&](const Figure& figure) {
        // Figures without an item are looked through. The fill rule is the one drawPolygon uses by
        // default, so hits match what is painted.
        return figure.item && figure.points.containsPoint(point, Qt::OddEvenFill);
    });
    return hit == figures_.rend() ? std::nullopt : hit->item;
}

void Scene::paint(QPainter& painter, const std::optional<Highlight>& highlight) const {
    for (const Figure& figure : figures_) {
        const bool hovered = highlight && figure.item == highlight->item;
        // The figure's light keeps the faces of a solid apart in the hover colour. A hovered
        // figure is always filled, so an open line should carry no item.
        paintFigure(painter, figure, hovered ? lit(highlight->color, figure.light) : figure.fill);
    }
    if (highlight) {
        // Items without a spot get no marker. It is drawn after all figures, so only labels can
        // cover it.
        const auto spot = std::ranges::find(spots_, highlight->item, &Spot::item);
        painter.setPen(linePen(lit(highlight->color, spotRimLight), 1));
        painter.setBrush(highlight->color);
        if (spot != spots_.end())
            painter.drawEllipse(spot->place, spotRadius, spotRadius);
    }
    for (const auto& [label, center] : labels_)
        label.paint(painter, center);
}

QPen linePen(const QColor& color, double width) {
    // Flat caps end a line exactly at its last point, and bevelled joins keep sharp bends from
    // growing spikes.
    return {color, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin};
}

} // namespace nb::chart
