#pragma once

#include "platform/chart/scale.h"
#include "platform/chart/sheet.h"

#include <QPointF>
#include <QRectF>

#include <limits>

namespace nb::chart {

/// What a family of shapes asks of its axes.
struct PlotOptions {
    Range range;
    int lanes = 1;       ///< How many rows of shapes stand behind each other.
    bool banded = false; ///< Tints every other row, to hold its shapes together.
    QString scaleUnit{}; ///< Follows each number of the scale.
    /// How far the depth may reach along the rows, in row lengths, so that shapes at the back of
    /// a row stay over their own row.
    double deepestInRows = std::numeric_limits<double>::infinity();
};

/// The box between the axes, seen from above and to the right when it has depth.
class Plot {
public:
    /// Fills the sheet's free room with the axes, their captions and labels, and the grid.
    Plot(Sheet& sheet, const PlotOptions& options);

    const Scale& scale() const { return scale_; }

    /// From the front of the box to its back.
    QPointF depth() const { return depth_; }

    bool isFlat() const { return depth_.isNull(); }
    bool isHorizontal() const { return horizontal_; }

    /// The length of one row along its axis, in pixels.
    double rowLength() const;

    /// A point of the box. Row n reaches from `place` n to n + 1; `level` and `back` run from 0 to 1.
    QPointF at(double place, double level, double back = 0) const;

    /// Draws the line of the value 0, which belongs over the shapes.
    void addZeroLine(Sheet& sheet) const;

private:
    void layOut(Sheet& sheet, const PlotOptions& options);
    /// Finds the box within `room`, leaving the labels their margins.
    QRectF frontWithin(const QRectF& room, const QMarginsF& forScale, const QMarginsF& forRows) const;
    void addBands(Sheet& sheet) const;
    void addGrid(Sheet& sheet) const;

    bool horizontal_;
    int rows_;
    Scale scale_;
    QRectF front_;
    QPointF depth_;
};

} // namespace nb::chart
