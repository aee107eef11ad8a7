/*
 * Divides the sheet's free room between captions, labels and the box of the chart, and draws the
 * bands, walls and grid. The constructor does this in a fixed order: it chooses the scale from the
 * room at hand, lets the captions take their strips, fits the box into the rest with layOut, and
 * then draws the background. Afterwards at turns places, levels and depths into pixels, whichever
 * way the rows run. The zero line is a separate call, since figures are painted in the order in
 * which they were added.
 */
#include "platform/chart/plot.h"

#include "platform/chart/axis_labels.h"
#include "platform/chart/paints.h"

#include <algorithm>
#include <cmath>

namespace nb::chart {
namespace {

constexpr double pixelsPerUprightStep = 44;
constexpr double pixelsPerLyingStep = 95;
constexpr int leastSteps = 2;
constexpr int mostSteps = 10;

constexpr double greatestDepthShare = 0.3;
constexpr double depthSlope = 0.7;

// A caption takes only what it needs; a turned one may need more than a line.
constexpr double captionShare = 0.3;
constexpr double captionGap = 6;
constexpr int quarterTurn = 90;

constexpr double gridStrength = 0.28;
constexpr double tintStrength = 0.12;

int stepsFor(const Sheet& sheet) {
    const double steps = isHorizontal(sheet.look.type) ? sheet.free.width() / pixelsPerLyingStep
                                                       : sheet.free.height() / pixelsPerUprightStep;
    // A plot 300 pixels high asks for 7 steps. This is only a wish, as the scale rounds its step
    // to a neat number.
    return std::clamp(qRound(steps), leastSteps, mostSteps);
}

QPointF depthFor(const Sheet& sheet, int lanes) {
    // More lanes deepen the box, but only by their square root: a share of 0.5 with 4 lanes
    // reaches the limit of 1. In a room of 600 by 400 that gives a depth of 120 to the right and
    // 84 up.
    const double share = std::min(sheet.depthShare() * std::sqrt(std::max(lanes, 1)), 1.0);
    const double length = share * greatestDepthShare * std::min(sheet.free.width(), sheet.free.height());
    // Pixels count downwards, so a negative height leads up to the back.
    return {length, -length * depthSlope};
}

/// An axis caption with the strip that it took from the sheet.
struct AxisCaption {
    Label label;
    QRectF strip;
};

AxisCaption takeCaption(Sheet& sheet, const Caption& caption, Qt::Edge edge) {
    const bool below = edge == Qt::BottomEdge;
    TextStyle style = caption.style;
    QSizeF room = sheet.free.size();
    if (below) {
        room.rheight() *= captionShare;
    } else {
        room.rwidth() *= captionShare;
        // A quarter turn against the clock makes the caption read upwards; the style's own
        // rotation is added to that.
        style.rotation -= quarterTurn;
    }
    const Label label(caption.text, style, room);
    // Without text no strip is taken. The empty strip does no harm later, because the scene drops
    // labels without text.
    if (label.text().isEmpty())
        return {label, {}};
    return {label, sheet.take(edge, below ? label.extent().height() : label.extent().width(), captionGap)};
}

/// The point nearest to `wanted` at which a label of the given length stays between two ends.
double centered(double wanted, double length, double start, double end) {
    // A label of length 100 wanted at 40 between 0 and 500 moves to 50. If it is longer than the
    // span, the start wins and it runs over the end.
    return std::max(std::min(wanted, end - length / 2), start + length / 2);
}

/// Puts a line on the middle of a row of pixels, where it is sharp.
QPointF sharp(QPointF point) {
    return {std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5};
}

void addRule(Sheet& sheet, QPolygonF points, const QColor& color) {
    std::ranges::transform(points, points.begin(), sharp);
    // Without a fill the figure is painted as an open line, so the last point is not joined to the
    // first.
    sheet.scene.add({.points = points, .pen = linePen(color, 1)});
}

} // namespace

// The members are set in the order of their declaration. At least one row is assumed, so that
// rowLength never divides by 0 when there is no data.
Plot::Plot(Sheet& sheet, const PlotOptions& options)
    : horizontal_(chart::isHorizontal(sheet.look.type)),
      rows_(std::max(sheet.data.rowCount(), 1)),
      scale_(options.range, stepsFor(sheet)) {
    // The captions go first because layOut fits the box into what they leave. They can only be
    // placed after it, since they are centred on the finished box and not on their strips.
    const auto [below, belowStrip] = takeCaption(sheet, sheet.look.xCaption, Qt::BottomEdge);
    const auto [beside, besideStrip] = takeCaption(sheet, sheet.look.yCaption, Qt::LeftEdge);
    layOut(sheet, options);

    const QPointF middle = front_.center();
    const double x = centered(middle.x(), below.extent().width(), belowStrip.left(), belowStrip.right());
    const double y = centered(middle.y(), beside.extent().height(), besideStrip.top(), besideStrip.bottom());
    sheet.scene.add(below, {x, belowStrip.center().y()});
    sheet.scene.add(beside, {besideStrip.center().x(), y});

    if (options.banded)
        addBands(sheet);
    addGrid(sheet);
}

double Plot::rowLength() const {
    return (horizontal_ ? front_.height() : front_.width()) / rows_;
}

QPointF Plot::at(double place, double level, double back) const {
    const double along = place * rowLength();
    // Rows run down from the top in a horizontal chart and from left to right otherwise. With 6
    // rows in a front 600 wide and 300 high, place 1.5 and level 0.25 lie 150 from the left and 75
    // above the bottom.
    const QPointF onFront = horizontal_
                                ? QPointF(front_.left() + level * front_.width(), front_.top() + along)
                                : QPointF(front_.left() + along, front_.bottom() - level * front_.height());
    return onFront + depth_ * back;
}

void Plot::addZeroLine(Sheet& sheet) const {
    if (!scale_.holdsZero())
        return;
    const double level = scale_.fraction(0);
    addRule(sheet, {at(0, level), at(rows_, level)}, sheet.look.zeroLineColor);
}

void Plot::layOut(Sheet& sheet, const PlotOptions& options) {
    QStringList numbers;
    for (const double tick : scale_.ticks())
        numbers.append(scale_.text(tick) + options.scaleUnit);
    const QSizeF room = sheet.free.size();
    AxisLabels scaleLabels(numbers, sheet.look.scaleLabels, horizontal_ ? Qt::BottomEdge : Qt::LeftEdge,
                           room);
    AxisLabels rowLabels(sheet.data.axisLabels, sheet.look.axisLabels,
                         horizontal_ ? Qt::LeftEdge : Qt::BottomEdge, room);

    // The plot will get at least half the room, which bounds how far in the outer rows stand.
    const double leastInset = (horizontal_ ? room.height() : room.width()) / 2 / rows_ / 2;
    // Labels on the bottom edge are told the bottom margin of those on the left edge, so the left
    // ones must be measured first.
    if (horizontal_)
        scaleLabels.keepClearOf(rowLabels.margins(leastInset).bottom());
    else
        rowLabels.keepClearOf(scaleLabels.margins(0).bottom());

    depth_ = depthFor(sheet, options.lanes);
    // The outer ticks stand right at the ends of the axis, hence the inset of 0, while row labels
    // stand in the middle of their rows.
    const QMarginsF forScale = scaleLabels.margins(0);
    const QMarginsF forRows = rowLabels.margins(leastInset);
    // The depth must be set before this call, because the box leaves room for it at the top and
    // right.
    front_ = frontWithin(sheet.free, forScale, forRows);
    // A shallower box is a wider one, whose rows then allow a little more depth than this.
    const double alongRows = horizontal_ ? -depth_.y() : depth_.x();
    const double deepest = options.deepestInRows * rowLength();
    if (alongRows > deepest) {
        // Both parts shrink alike, which keeps the slope. With a depth of 30 along rows of length
        // 40 and a limit of 0.5 rows, the factor is 20 / 30.
        depth_ *= deepest / alongRows;
        front_ = frontWithin(sheet.free, forScale, forRows);
    }
    sheet.free.setLeft(front_.left());
    sheet.free.setBottom(front_.bottom());

    // Places count from the top in a horizontal chart, so its bottom edge is place rows_.
    const double scalePlace = horizontal_ ? rows_ : 0;
    scaleLabels.addTo(sheet.scene, {at(scalePlace, 0), at(scalePlace, 1)});
    rowLabels.addTo(sheet.scene, {at(0.5, 0), at(rows_ - 0.5, 0)});
}

QRectF Plot::frontWithin(const QRectF& room, const QMarginsF& forScale, const QMarginsF& forRows) const {
    // Labels and depth may share a margin, so the larger need counts and not the sum.
    const QMarginsF margins(std::max(forScale.left(), forRows.left()),
                            std::max({forScale.top(), forRows.top(), -depth_.y()}),
                            std::max({forScale.right(), forRows.right(), depth_.x()}),
                            std::max(forScale.bottom(), forRows.bottom()));
    return room.marginsRemoved(margins).toRect();
}

void Plot::addBands(Sheet& sheet) const {
    const QColor tint = faded(sheet.look.axisColor, tintStrength);
    // The bands lie on the back wall, which is the front itself when the chart is flat.
    for (int row = 0; row < rows_; row += 2)
        sheet.scene.add({{at(row, 0, 1), at(row + 1, 0, 1), at(row + 1, 1, 1), at(row, 1, 1)}, tint});
}

void Plot::addGrid(Sheet& sheet) const {
    const QColor& color = sheet.look.axisColor;
    const double scalePlace = horizontal_ ? rows_ : 0;
    const double farPlace = rows_ - scalePlace;
    if (!isFlat()) {
        const QColor tint = faded(color, tintStrength);
        const QPointF corner = front_.bottomLeft();
        // The two tinted faces are the left wall and the floor, each spanned by one front edge and
        // the depth.
        for (const QPointF end : {front_.topLeft(), front_.bottomRight()})
            sheet.scene.add({{corner, end, end + depth_, corner + depth_}, tint});
    }
    for (const double tick : scale_.ticks()) {
        const double level = scale_.fraction(tick);
        // Each line starts at the scale, follows the wall or floor to the back and then crosses
        // the back wall. In a flat chart its first two points coincide.
        addRule(sheet, {at(scalePlace, level), at(scalePlace, level, 1), at(farPlace, level, 1)},
                faded(color, gridStrength));
    }
    addRule(sheet, {front_.topLeft(), front_.bottomLeft(), front_.bottomRight()}, color);
}

} // namespace nb::chart
