/*
 * Draws each series as a pie of its own or as one of several nested rings. The name is placed
 * first, since it shortens the room; the disc is then fitted to what is left, and the values
 * become slices measured in turns. With depth, the upright walls are painted from far to near
 * before the upper faces go on top. Each slice carries its own copy of the disc, so a detached one
 * moves with its walls, its upper face and its label.
 */
#include "platform/chart/shapes/slices.h"

#include "platform/chart/paints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nb::chart {
namespace {

// Angles are in turns, clockwise from the top; lengths are shares of the disc's radius.
constexpr double greatestArcStep = 1.0 / 180;
// The half of the rim nearer the viewer runs from the right (0.25) through the bottom (0.5) to the
// left (0.75).
constexpr double nearHalfStart = 0.25;
constexpr double nearHalfEnd = 0.75;
constexpr double holeRadius = 0.52;
constexpr double sharedHoleRadius = 0.34;
constexpr double detachment = 0.1;
constexpr double greatestTilt = 0.6;
constexpr double greatestThickness = 0.36;
constexpr double pieLabelRadius = 0.68;

constexpr double leastPartedShare = 0.004;
constexpr double partingWidth = 1.25;
constexpr double nameShare = 0.2;
constexpr double emptyStrength = 0.25;

/// A round slab that tilts away from the viewer as the depth grows.
struct Disc {
    QPointF center;
    QSizeF radii;
    QPointF drop; ///< From the upper face to the lower one.

    // Angle 0 points straight up and 0.25 to the right, as y grows downwards. The smaller height
    // in `radii` is what makes the disc look tilted.
    QPointF offset(double angle, double radius) const {
        const double radians = 2 * std::numbers::pi * angle;
        return QPointF(std::sin(radians) * radii.width(), -std::cos(radians) * radii.height()) * radius;
    }

    // Both ends are included, and `to` may be less than `from`, which runs the arc anticlockwise;
    // outlineOf needs that for its way back.
    QPolygonF arc(double from, double to, double radius) const {
        const int steps = std::max(static_cast<int>(std::abs(to - from) / greatestArcStep), 1);
        QPolygonF points;
        for (int step = 0; step <= steps; ++step)
            points.append(center + offset(std::lerp(from, to, static_cast<double>(step) / steps), radius));
        return points;
    }
};

/// The radii between which a series is drawn.
struct Band {
    double inner = 0;
    double outer = 1;
};

struct Slice {
    Item item;
    double from;
    double to;
    Band band;
    Disc disc; ///< Moved aside when the slice is detached.
};

/// An upright face of a slice, by its upper edge.
struct Wall {
    Item item;
    QPolygonF edge;
};

Disc discIn(const Sheet& sheet, const QRectF& room) {
    const double strength = std::sqrt(sheet.depthShare());
    const double squash = 1 - greatestTilt * strength;
    const double thickness = greatestThickness * strength;
    // The width that a disc takes with slices detached on both sides, in radii: 2.2. The height is
    // squashed by the tilt but gains the thickness, so at full strength it is 2.2 * 0.4 + 0.36 =
    // 1.24 radii.
    const double reach = 2 * (1 + detachment);
    const double radius = std::min(room.width() / reach, room.height() / (reach * squash + thickness));
    const QPointF drop(0, radius * thickness);
    // Raised by half the drop, so that the upper face and the wall below it are centred in the
    // room together.
    return {room.center() - drop / 2, {radius, radius * squash}, drop};
}

std::vector<Slice> slicesOf(const Sheet& sheet, int series, const Disc& disc, Band band) {
    const int rows = sheet.data.rowCount();
    double mean = 0; // Unlike the sum, it cannot overflow.
    for (int row = 0; row < rows; ++row)
        mean += std::max(sheet.data.value({series, row}), 0.0) / rows;

    std::vector<Slice> slices;
    for (int row = 0; row < rows && mean > 0; ++row) {
        const double value = sheet.data.value({series, row});
        if (value <= 0)
            continue;
        // Starting where the last kept slice ended leaves no gap for rows that are skipped as zero
        // or negative.
        const double from = slices.empty() ? 0 : slices.back().to;
        // Dividing by the mean and then by the rows gives the share of the sum: for values 1 and 3
        // the mean is 2, so the first slice takes 1 / 2 / 2 = 0.25 of a turn.
        Slice slice{{series, row}, from, from + value / mean / rows, band, disc};
        if (sheet.look.detachedRows.contains(row))
            slice.disc.center += disc.offset((slice.from + slice.to) / 2, detachment);
        slices.push_back(slice);
    }
    return slices;
}

/// The walls that can be seen: the near outside, the far inside, and the cuts while a slice is out.
void collectWalls(const Slice& slice, bool withCuts, std::vector<Wall>& walls) {
    const auto addArc = [&](double start, double end, double radius) {
        const double from = std::max(slice.from, start);
        const double to = std::min(slice.to, end);
        // A pie has an inner radius of 0 and so gets no inside wall.
        if (from < to && radius > 0)
            walls.push_back({slice.item, slice.disc.arc(from, to, radius)});
    };
    const auto addCut = [&](double angle) {
        const Disc& disc = slice.disc;
        const QPolygonF edge{disc.offset(angle, slice.band.inner), disc.offset(angle, slice.band.outer)};
        walls.push_back({slice.item, edge.translated(disc.center)});
    };
    addArc(nearHalfStart, nearHalfEnd, slice.band.outer);
    // The far half of the hole passes through the top, where angles start again at 0, so it takes
    // two arcs.
    addArc(0, nearHalfStart, slice.band.inner);
    addArc(nearHalfEnd, 1, slice.band.inner);
    // A slice's starting cut faces anticlockwise, which is towards the viewer only on the left
    // half; its ending cut faces clockwise and shows only on the right half.
    if (withCuts && slice.from > 0.5)
        addCut(slice.from);
    if (withCuts && slice.to < 0.5)
        addCut(slice.to);
}

void addWalls(Sheet& sheet, const std::vector<Slice>& slices) {
    std::vector<Wall> walls;
    // One detached row is enough to give all slices their cuts, since a slice that stays in place
    // is laid bare when its neighbour moves away.
    for (const Slice& slice : slices)
        collectWalls(slice, !sheet.look.detachedRows.empty(), walls);
    // A wall whose upper edge reaches further down is nearer, so it is painted later, over those
    // behind it.
    std::ranges::stable_sort(walls, {}, [](const Wall& wall) { return wall.edge.boundingRect().bottom(); });
    for (const Wall& wall : walls) {
        // The drop is the same for all slices, as detaching moves only the centre. Without slices
        // there are no walls, and front() is not reached.
        QPolygonF lower = wall.edge.translated(slices.front().disc.drop);
        std::ranges::reverse(lower);
        sheet.addFace(wall.edge + lower, sheet.rowColor(wall.item.row), light::side, wall.item);
    }
}

QPolygonF outlineOf(const Disc& disc, double from, double to, Band band) {
    // With an inner radius of 0 the way back shrinks to the centre, which gives a plain wedge.
    return disc.arc(from, to, band.outer) + disc.arc(to, from, band.inner);
}

void addTop(Sheet& sheet, const Slice& slice) {
    const Look& look = sheet.look;
    const double share = slice.to - slice.from;
    // Slivers would vanish under a border in the background's colour, and a slice that fills the
    // disc would get a seam from its start to the hole or the centre.
    const bool parted = share > leastPartedShare && share < 1 - leastPartedShare;
    sheet.scene.add({.points = outlineOf(slice.disc, slice.from, slice.to, slice.band),
                     .fill = shapeBrush(look, sheet.rowColor(slice.item.row)),
                     .pen = parted ? linePen(look.background.first, partingWidth) : QPen(Qt::NoPen),
                     .item = slice.item});
    if (!look.showsPercentages)
        return;
    const double radius = slice.band.inner > 0 ? (slice.band.inner + slice.band.outer) / 2 : pieLabelRadius;
    const QPointF place = slice.disc.center + slice.disc.offset(slice.from + share / 2, radius);
    sheet.scene.addShapeLabel(QString::number(share * 100, 'f', 1) + '%', look.shapeLabels, place,
                              sheet.free);
}

/// Adds a disc with one band for each of the series from `first` on.
void addDisc(Sheet& sheet, const QRectF& room, int first, const std::vector<Band>& bands) {
    const Disc disc = discIn(sheet, room);
    std::vector<Slice> all;
    for (int index = 0; index < std::ssize(bands); ++index) {
        const std::vector<Slice> slices = slicesOf(sheet, first + index, disc, bands[index]);
        // A series without a positive value still shows its place, as a faint full band that
        // belongs to no item.
        if (slices.empty())
            sheet.scene.add(
                {outlineOf(disc, 0, 1, bands[index]), faded(sheet.look.axisColor, emptyStrength)});
        all.insert(all.end(), slices.begin(), slices.end());
    }
    // Walls come before upper faces because the far inside wall can hang lower than the hole is
    // high: at full depth a hole of 0.34 is 2 * 0.34 * 0.4 = 0.272 radii high, against a drop of
    // 0.36.
    if (!disc.drop.isNull())
        addWalls(sheet, all);
    for (const Slice& slice : all)
        addTop(sheet, slice);
}

/// Writes a name right under where the disc of `room` will be, and returns the room left for that disc.
QRectF addName(Sheet& sheet, QRectF room, const QString& name) {
    TextStyle style = sheet.look.axisLabels;
    style.rotation = 0;
    const Label label(name, style, {room.width(), room.height() * nameShare});
    if (label.text().isEmpty())
        return room;
    const double height = label.extent().height();
    room.setHeight(room.height() - height);
    // addDisc works out the same disc from the returned room, so the name fits under it only if
    // that room is passed on unchanged.
    const Disc disc = discIn(sheet, room);
    sheet.scene.add(label,
                    disc.center + disc.drop + disc.offset(0.5, 1 + detachment) + QPointF(0, height / 2));
    return room;
}

/// The number of columns that gives `count` pies the most room.
int columnsFor(int count, QSizeF room) {
    const auto diameter = [&](int columns) {
        // Rounded up, so that a last line that is only partly filled counts. Five pies in 300 by
        // 200 get 66.7 each in two columns, 100 in three and 75 in four, so three wins; on a tie
        // the fewer columns stay.
        const int lines = (count + columns - 1) / columns;
        return std::min(room.width() / columns, room.height() / lines);
    };
    int best = 1;
    for (int columns = 2; columns <= count; ++columns) {
        if (diameter(columns) > diameter(best))
            best = columns;
    }
    return best;
}

} // namespace

void addPies(Sheet& sheet) {
    const int count = sheet.data.seriesCount();
    const int columns = columnsFor(count, sheet.free.size());
    const int lines = (count + columns - 1) / columns;
    const QSizeF cell(sheet.free.width() / columns, sheet.free.height() / lines);
    for (int series = 0; series < count; ++series) {
        const int line = series / columns;
        const QPointF corner(series % columns * cell.width(), line * cell.height());
        const QRectF room(sheet.free.topLeft() + corner, cell);
        // The name has to be added first, as its result is the room that the disc is fitted to.
        addDisc(sheet, addName(sheet, room, sheet.data.series[series].name), series, {Band{}});
    }
}

void addRings(Sheet& sheet) {
    const int count = sheet.data.seriesCount();
    const double width = (1 - (count > 1 ? sharedHoleRadius : holeRadius)) / count;
    std::vector<Band> bands;
    QStringList names;
    for (int series = 0; series < count; ++series) {
        // The first series is outermost. With three, each band is 0.66 / 3 = 0.22 wide, from 0.78
        // to 1 for the first and from 0.34 to 0.56 for the last.
        bands.push_back({1 - (series + 1) * width, 1 - series * width});
        names.append(sheet.data.series[series].name.trimmed());
    }
    names.removeAll(QString());
    // The reading order is spelled out only when two or more names are left to tell apart.
    const QString key = (names.size() > 1 ? "From the outside in: " : "") + names.join(", ");
    addDisc(sheet, addName(sheet, sheet.free, key), 0, bands);
}

} // namespace nb::chart
