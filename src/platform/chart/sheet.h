#pragma once

#include "platform/chart/data.h"
#include "platform/chart/look.h"
#include "platform/chart/scene.h"

#include <QRectF>

namespace nb::chart {

/// A chart while it is laid out: each part takes its room from the edges of what is still free.
struct Sheet {
    const Data& data;
    const Look& look;
    Scene& scene;
    QRectF free;

    /// Cuts a strip off one edge of the free room, with a gap after it, and returns the strip.
    QRectF take(Qt::Edge edge, double thickness, double gap);

    /// The colour of a series.
    QColor seriesColor(int series) const;

    /// The colour of a row's slices.
    QColor rowColor(int row) const;

    /// The look's depth as a share of the greatest that can be drawn.
    double depthShare() const;

    /// Adds a face of a solid, in the look's brush and under the given light.
    void addFace(QPolygonF points, const QColor& color, double light, std::optional<Item> item = {});

    /// Writes an item's value or its row's label at a point, if the look shows values.
    void addValueLabel(Item item, QPointF center);
};

} // namespace nb::chart
