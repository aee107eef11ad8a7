#pragma once

#include "platform/chart/label.h"
#include "platform/chart/scene.h"

#include <QLineF>
#include <QMarginsF>
#include <QStringList>

#include <vector>

namespace nb::chart {

/// The texts at even distances along the left or the bottom edge of a plot.
class AxisLabels {
public:
    /// Measures the texts for a plot that, with its labels, has the size `room`.
    AxisLabels(const QStringList& texts, const TextStyle& style, Qt::Edge edge, QSizeF room);

    /// The room that the labels need around the plot, if each has at least `inset` of the axis on both sides.
    QMarginsF margins(double inset) const;

    /// Moves the labels at least this far from their axis.
    void keepClearOf(double distance);

    /// Adds the labels from one end of `span` to the other, leaving out as many as keeps them apart.
    void addTo(Scene& scene, QLineF span) const;

private:
    QPointF offsetOf(const Label& label) const;
    bool isSlanted(const Label& label) const;
    double leastDistance() const;

    Qt::Edge edge_;
    double gap_;
    std::vector<Label> labels_;
};

} // namespace nb::chart
