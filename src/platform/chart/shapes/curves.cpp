#include "platform/chart/shapes/curves.h"

#include "platform/chart/paints.h"
#include "platform/chart/plot.h"
#include "platform/chart/shapes/markers.h"
#include "platform/chart/shapes/paths.h"
#include "platform/chart/shapes/solids.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>

namespace nb::chart {
namespace {

constexpr double lineWidth = 2.25;
constexpr double edgeWidth = 1.5;
constexpr double leastMarkerRadius = 2;
constexpr double greatestMarkerRadius = 5.5;
constexpr double laneDepth = 0.7;
/// How far the front of a line in depth reaches down from the line.
constexpr double ribbonThickness = 3;
constexpr QPointF labelOffset{0, -15};
/// The most that the points of a row spread along the rows into the depth, in row lengths.
constexpr double pointsDepth = 0.6;

// Areas that overlap let the ones behind show through.
constexpr double flatAreaAlpha = 0.62;
constexpr double deepAreaAlpha = 0.85;

/// The heights of one series, row by row.
using Heights = std::vector<double>;

/// The slice of the plot's depth that a series is drawn in.
struct Lane {
    double back = 0;
    QPointF depth;
};

Lane laneOf(const Plot& plot, int index, int count) {
    return {(index + (1 - laneDepth) / 2) / count, plot.depth() * laneDepth / count};
}

QPointF pointOf(const Plot& plot, int row, double value, Lane lane) {
    return plot.at(row + 0.5, plot.scale().fraction(value), lane.back);
}

Range rangeOf(const Data& data) {
    constexpr double endless = std::numeric_limits<double>::infinity();
    Range range{endless, -endless};
    for (int series = 0; series < data.seriesCount(); ++series) {
        for (int row = 0, rows = data.rowCount(); row < rows; ++row) {
            if (data.has({series, row}))
                range.include(data.value({series, row}));
        }
    }
    return range.low <= range.high ? range : Range{};
}

/// Makes a value without a figure of its own known to the pointer, and labels it.
void markValue(Sheet& sheet, Item item, QPointF point) {
    sheet.scene.addSpot(item, point);
    sheet.addValueLabel(item, point + labelOffset);
}

/// Adds the strip that an edge sweeps on its way into the depth, if its left-hand side can be seen.
void addSweep(Sheet& sheet, QPointF from, QPointF to, Lane lane, const QColor& color) {
    const QPolygonF face{from, to, to + lane.depth, from + lane.depth};
    if (!facesViewer(face))
        return;
    const QPointF way = to - from;
    const double flatness = std::max(way.x(), 0.0) / way.manhattanLength();
    sheet.addFace(face, color, std::lerp(light::side, light::top, flatness));
}

/// Adds a line in depth as a strip of its own thickness, which shows its front whatever way the line
/// runs, and of it the top or the underside, whichever faces the viewer.
void addRibbon(Sheet& sheet, const QPolygonF& path, Lane lane, const QColor& color) {
    const QPolygonF under = path.translated(0, ribbonThickness);
    for (qsizetype index = 1; index < path.size(); ++index) {
        addSweep(sheet, path[index - 1], path[index], lane, color);
        addSweep(sheet, under[index], under[index - 1], lane, color);
    }
    addSweep(sheet, under.back(), path.back(), lane, color);
    addSweep(sheet, path.front(), under.front(), lane, color);
    QPolygonF front = path;
    std::ranges::reverse_copy(under, std::back_inserter(front));
    sheet.addFace(front, color, light::front);
}

/// The stretches of a series between the rows that have no value.
std::vector<QPolygonF> runsOf(Sheet& sheet, const Plot& plot, int series, Lane lane) {
    std::vector<QPolygonF> runs;
    for (int row = 0, rows = sheet.data.rowCount(); row < rows; ++row) {
        if (!sheet.data.has({series, row}))
            continue;
        if (row == 0 || !sheet.data.has({series, row - 1}))
            runs.emplace_back();
        runs.back().append(pointOf(plot, row, sheet.data.value({series, row}), lane));
        markValue(sheet, {series, row}, runs.back().back());
    }
    return runs;
}

void addLine(Sheet& sheet, const Plot& plot, QPolygonF path, Lane lane, const QColor& color) {
    if (sheet.look.type == Type::StepLine)
        path = steppedPath(path, plot.rowLength());
    else if (sheet.look.type == Type::SmoothLine)
        path = smoothPath(path);

    if (path.size() == 1) {
        sheet.addFace(markerOutline(PointShape::Circle, greatestMarkerRadius).translated(path[0]), color,
                      light::front);
        return;
    }
    if (!plot.isFlat())
        addRibbon(sheet, path, lane, color);
    sheet.scene.add({.points = path, .pen = linePen(color, plot.isFlat() ? lineWidth : edgeWidth)});
}

/// The upper edge of each area, after the zero line as the first.
std::vector<Heights> areaEdges(const Data& data, bool stacked) {
    std::vector<Heights> edges{Heights(data.rowCount())};
    for (int series = 0; series < data.seriesCount(); ++series) {
        Heights edge = stacked ? edges.back() : edges.front();
        for (int row = 0; row < std::ssize(edge); ++row)
            edge[row] += data.value({series, row});
        edges.push_back(std::move(edge));
    }
    return edges;
}

/// The series in the order of painting: a pile from its foot, else from the tallest, which stands behind.
std::vector<int> paintingOrder(const std::vector<Heights>& edges, bool stacked) {
    std::vector<int> order(edges.size() - 1);
    std::iota(order.begin(), order.end(), 0);
    const auto bulk = [&](int series) {
        const Heights& edge = edges[series + 1];
        return std::accumulate(edge.begin(), edge.end(), 0.0,
                               [](double sum, double height) { return sum + std::abs(height); });
    };
    if (!stacked)
        std::ranges::stable_sort(order, std::greater(), bulk);
    return order;
}

QPolygonF pathOf(const Plot& plot, const Heights& heights, Lane lane) {
    QPolygonF path;
    for (int row = 0; row < std::ssize(heights); ++row)
        path.append(pointOf(plot, row, heights[row], lane));
    return path.size() == 1 ? steppedPath(path, plot.rowLength() / 2) : path;
}

/// Adds the walls that give depth to the area between two paths, which may cross.
void addAreaWalls(Sheet& sheet, const QPolygonF& base, const QPolygonF& edge, Lane lane,
                  const QColor& color) {
    QPolygonF tops;
    QPolygonF bottoms;
    for (qsizetype index = 0; index < edge.size(); ++index) {
        const double height = base[index].y() - edge[index].y();
        const double before = index > 0 ? base[index - 1].y() - edge[index - 1].y() : 0;
        if (height * before < 0) {
            tops.append(QLineF(edge[index - 1], edge[index]).pointAt(before / (before - height)));
            bottoms.append(tops.back());
        }
        tops.append(height > 0 ? edge[index] : base[index]);
        bottoms.append(height > 0 ? base[index] : edge[index]);
    }
    for (qsizetype index = 1; index < tops.size(); ++index) {
        addSweep(sheet, bottoms[index], bottoms[index - 1], lane, color);
        addSweep(sheet, tops[index - 1], tops[index], lane, color);
    }
    addSweep(sheet, tops.back(), bottoms.back(), lane, color);
}

} // namespace

void addPoints(Sheet& sheet) {
    const Data& data = sheet.data;
    const Plot plot(sheet,
                    {.range = rangeOf(data), .lanes = data.seriesCount(), .deepestInRows = pointsDepth});
    plot.addZeroLine(sheet);
    const double radius = std::clamp(plot.rowLength() / 2, leastMarkerRadius, greatestMarkerRadius);
    const QPolygonF marker = markerOutline(sheet.look.pointShape, radius);
    // The lanes stand as far to the left of their row's middle as to the right of it.
    const QPointF centring = plot.rowLength() > 0 ? QPointF(-plot.depth().x() / 2, 0) : QPointF();
    for (int series = data.seriesCount() - 1; series >= 0; --series) {
        const Lane lane = laneOf(plot, series, data.seriesCount());
        const QColor color = sheet.seriesColor(series);
        for (int row = 0, rows = data.rowCount(); row < rows; ++row) {
            const Item item{series, row};
            if (!data.has(item))
                continue;
            const QPointF point = pointOf(plot, row, data.value(item), lane) + lane.depth / 2 + centring;
            sheet.addFace(marker.translated(point), color, light::front, item);
            sheet.addValueLabel(item, point + labelOffset);
        }
    }
}

void addLines(Sheet& sheet) {
    const int count = sheet.data.seriesCount();
    const Plot plot(sheet, {.range = rangeOf(sheet.data), .lanes = count});
    plot.addZeroLine(sheet);
    for (int series = count - 1; series >= 0; --series) {
        const Lane lane = laneOf(plot, series, count);
        for (const QPolygonF& run : runsOf(sheet, plot, series, lane))
            addLine(sheet, plot, run, lane, sheet.seriesColor(series));
    }
}

void addAreas(Sheet& sheet) {
    const bool stacked = sheet.look.type == Type::StackedArea;
    const int count = sheet.data.seriesCount();
    const std::vector<Heights> edges = areaEdges(sheet.data, stacked);
    PlotOptions options{.range{}, .lanes = stacked ? 1 : count};
    for (const Heights& edge : edges) {
        for (const double height : edge)
            options.range.include(height);
    }
    const Plot plot(sheet, options);

    int lanesLeft = count;
    for (const int series : paintingOrder(edges, stacked)) {
        const Lane lane = laneOf(plot, stacked ? 0 : --lanesLeft, options.lanes);
        const QColor color = sheet.seriesColor(series);
        const QColor fill = stacked ? color : faded(color, plot.isFlat() ? flatAreaAlpha : deepAreaAlpha);
        const QPolygonF edge = pathOf(plot, edges[series + 1], lane);
        QPolygonF base = pathOf(plot, edges[stacked ? series : 0], lane);
        if (!plot.isFlat())
            addAreaWalls(sheet, base, edge, lane, fill);
        std::ranges::reverse(base);
        sheet.addFace(edge + base, fill, light::front);
        if (!stacked)
            sheet.scene.add({.points = edge, .pen = linePen(color, edgeWidth)});
        for (int row = 0; row < sheet.data.rowCount(); ++row) {
            if (sheet.data.has({series, row}))
                markValue(sheet, {series, row}, pointOf(plot, row, edges[series + 1][row], lane));
        }
    }
    plot.addZeroLine(sheet);
}

} // namespace nb::chart
