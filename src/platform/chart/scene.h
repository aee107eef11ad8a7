#pragma once

#include "platform/chart/data.h"
#include "platform/chart/label.h"

#include <QBrush>
#include <QPen>
#include <QPolygonF>

#include <optional>
#include <vector>

class QPainter;

namespace nb::chart {

/// A filled polygon, or an open line when it has no fill.
struct Figure {
    QPolygonF points;
    QBrush fill{};
    QPen pen{Qt::NoPen};
    std::optional<Item> item{}; ///< The value that the figure stands for.
    double light = 0;           ///< Shades the hover colour as the fill is shaded.
};

/// A label at its place.
struct PlacedLabel {
    Label label;
    QPointF center;
};

/// The item under the pointer and the colour that marks it.
struct Highlight {
    Item item;
    QColor color;
};

/// A laid-out chart: figures from back to front, and labels over them.
class Scene {
public:
    void add(Figure figure);
    void add(const Label& label, QPointF center);

    /// Adds a label of a shape, moved inside `area`, unless it would cover another such label.
    void addShapeLabel(const QString& text, const TextStyle& style, QPointF center, const QRectF& area);

    /// Lets the pointer find a value that has no figure of its own, such as a point of a line.
    void addSpot(Item item, QPointF place);

    const std::vector<PlacedLabel>& labels() const { return labels_; }

    /// The spot near a point, or else the foremost item under it.
    std::optional<Item> itemAt(QPointF point) const;

    void paint(QPainter& painter, const std::optional<Highlight>& highlight) const;

private:
    struct Spot {
        Item item;
        QPointF place;
    };

    std::vector<Figure> figures_;
    std::vector<Spot> spots_;
    std::vector<PlacedLabel> labels_;
    std::vector<QRectF> shapeLabelBounds_;
};

/// The pen for a line of a chart.
QPen linePen(const QColor& color, double width);

} // namespace nb::chart
