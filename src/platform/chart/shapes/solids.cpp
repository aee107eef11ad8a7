/*
 * Turns one bar into the flat faces that make it look solid, and adds them to the sheet. The bar
 * is cut at its lower and its higher value, and each cut becomes a parallelogram in screen points,
 * spread along the rows and into the depth. The look's bar shape then decides whether the two cuts
 * are joined by straight walls or by a rounded body. Faces are painted in the order in which they
 * are added, so walls come before the end that closes them.
 */
#include "platform/chart/shapes/solids.h"

#include "platform/chart/paints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace nb::chart {
namespace {

constexpr int halfCircleSteps = 14;

/// A cut across a bar: its centre, and half its reach along the rows and into the depth.
struct Section {
    QPointF center;
    QPointF along;
    QPointF inward;

    /// From the near start, anticlockwise as seen from higher values.
    QPolygonF corners() const {
        return {center - along - inward, center + along - inward, center + along + inward,
                center - along + inward};
    }

    /// Half of the inscribed ellipse, from an angle on towards the viewer.
    QPolygonF arc(double start) const {
        // The angle falls from start by half a turn in 14 steps, which gives 15 points with both
        // ends included.
        QPolygonF points;
        for (int step = 0; step <= halfCircleSteps; ++step) {
            const double angle = start - std::numbers::pi * step / halfCircleSteps;
            points.append(center + along * std::cos(angle) + inward * std::sin(angle));
        }
        return points;
    }
};

Section sectionAt(const Plot& plot, const Bar& bar, double value, bool pointed) {
    const Scale& scale = plot.scale();
    const double level = scale.fraction(value);
    const double height = scale.fraction(bar.peak) - scale.fraction(0);
    // A pointed bar narrows in step with the level that is left up to its peak. On an even scale
    // from 0 to 100 with a peak of 80, the cut at 20 is (0.8 - 0.2) / 0.8 = 0.75 of the full
    // width, and the cut at 80 shrinks to a point. A peak at the level of 0 has no height to
    // divide by, so the width stays whole.
    const double width = pointed && height != 0 ? (scale.fraction(bar.peak) - level) / height : 1;
    const QPointF row = plot.at(1, 0) - plot.at(0, 0);
    return {plot.at(bar.places.middle(), level, bar.backs.middle()), row * bar.places.half() * width,
            plot.depth() * bar.backs.half() * width};
}

void addPrism(Sheet& sheet, const Plot& plot, const Section& low, const Section& high, Item item) {
    const double cap = plot.isHorizontal() ? light::side : light::top;
    const std::array lights{light::front, light::side, cap, light::top};
    const QColor color = sheet.seriesColor(item.series);
    const QPolygonF lower = low.corners();
    const QPolygonF upper = high.corners();

    // Wall 0 lies between the two near corners and is the only one that a flat plot shows.
    const int walls = plot.isFlat() ? 1 : static_cast<int>(lights.size());
    for (int wall = 0; wall < walls; ++wall) {
        const int next = (wall + 1) % static_cast<int>(lights.size());
        const QPolygonF face{lower[wall], lower[next], upper[next], upper[wall]};
        if (facesViewer(face))
            sheet.addFace(face, color, lights[wall], item);
    }
    if (facesViewer(upper))
        sheet.addFace(upper, color, cap, item);
}

void addCylinder(Sheet& sheet, const Plot& plot, const Section& low, const Section& high, Item item) {
    const bool lying = plot.isHorizontal();
    // The angle at which the ellipse reaches furthest right, or furthest down for a lying bar.
    // With along (10, 0) and inward (3, -3) it is atan2(3, 10), where x reaches about 10.4 and not
    // just 10, so the outline touches the true edge of the slanted ellipse.
    const double outermost =
        lying ? std::atan2(low.inward.y(), low.along.y()) : std::atan2(low.inward.x(), low.along.x());
    const QColor color = sheet.seriesColor(item.series);

    // One arc is reversed so that the outline runs along one end and comes back along the other
    // without crossing itself.
    QPolygonF body = low.arc(outermost);
    std::ranges::reverse(body);
    body += high.arc(outermost);
    sheet.addFace(body, color, light::front, item);
    // The rounding lies over the coloured body, takes its alpha so that a translucent bar stays
    // so, and carries no item of its own.
    sheet.scene.add(
        {body, roundingBrush(color.alpha(), lying ? Direction::TopToBottom : Direction::LeftToRight)});
    if (!plot.isFlat())
        sheet.addFace(high.arc(0) + high.arc(std::numbers::pi), color, lying ? light::side : light::top,
                      item);
}

} // namespace

void addSolid(Sheet& sheet, const Plot& plot, const Bar& bar) {
    const bool pointed = sheet.look.barShape == BarShape::Triangle;
    // A bar below 0 runs from 0 down, so its ends are put in order here. From 0 to -5, the low cut
    // is at -5 and the high one at 0, which keeps the corners anticlockwise from outside.
    const Section low = sectionAt(plot, bar, std::min(bar.values.from, bar.values.to), pointed);
    const Section high = sectionAt(plot, bar, std::max(bar.values.from, bar.values.to), pointed);
    if (sheet.look.barShape == BarShape::Cylinder)
        addCylinder(sheet, plot, low, high, bar.item);
    else
        addPrism(sheet, plot, low, high, bar.item);
}

// Sums the cross products of neighbouring corners, which gives twice the area, positive when the
// corners run anticlockwise on a screen whose y grows downwards. A unit square gives 2 or -2.
// Faces seen edge-on or shrunk to a point fall under the least area and count as turned away.
bool facesViewer(const QPolygonF& face) {
    constexpr double leastArea = 1e-6;
    double area = 0;
    for (qsizetype corner = 0; corner < face.size(); ++corner) {
        const QPointF from = face[corner];
        const QPointF to = face[(corner + 1) % face.size()];
        area += to.x() * from.y() - from.x() * to.y();
    }
    return area > leastArea;
}

} // namespace nb::chart
