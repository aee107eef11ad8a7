#pragma once

#include "platform/chart/plot.h"
#include "platform/chart/sheet.h"

namespace nb::chart {

/// A stretch along one of a plot's three directions.
struct Span {
    double from = 0;
    double to = 1;

    double middle() const { return (from + to) / 2; }
    double half() const { return (to - from) / 2; }
};

/// The room of one bar, in the terms of `Plot::at` but with values in place of levels.
struct Bar {
    Item item;
    Span places;
    Span values; ///< From the end nearer to 0.
    Span backs{};
    double peak = 0; ///< Where a pointed bar, or the stack that it is part of, comes to its point.
};

/// Adds the visible faces of a bar in the look's bar shape.
void addSolid(Sheet& sheet, const Plot& plot, const Bar& bar);

/// Whether a face turns its outside to the viewer, given its corners anticlockwise from outside.
bool facesViewer(const QPolygonF& face);

} // namespace nb::chart
