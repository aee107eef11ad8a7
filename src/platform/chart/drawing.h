#pragma once

#include "platform/chart/data.h"
#include "platform/chart/look.h"
#include "platform/chart/scene.h"

#include <QBrush>
#include <QImage>
#include <QSizeF>

#include <optional>

class QPainter;

namespace nb::chart {

/// A chart laid out for one size, ready to be painted on any device and asked what lies where.
class Drawing {
public:
    /// Lays the chart out. The size is in screen pixels: scale the painter for a finer device.
    Drawing(const Data& data, const Look& look, QSizeF size);

    /// Paints the chart from the painter's origin on, with the hovered item in the look's hover colour.
    void paint(QPainter& painter, std::optional<Item> hovered = {}) const;

    /// The chart as an image with `density` pixels to each pixel of its size.
    QImage toImage(double density = 1) const;

    /// The value whose shape lies under a point.
    std::optional<Item> itemAt(QPointF point) const;

    /// Every text that the chart shows.
    const std::vector<PlacedLabel>& labels() const { return scene_.labels(); }

private:
    QSizeF size_;
    double zoom_;
    QBrush background_;
    std::optional<QColor> hoverColor_;
    Scene scene_;
};

} // namespace nb::chart
