/*
 * Builds marker outlines by repeating one arm at equal angles around the origin. The arm is given
 * in units of the radius and scaled only when the outline is put together.
 */
#include "platform/chart/shapes/markers.h"

#include <QTransform>

namespace nb::chart {
namespace {

constexpr double fullTurn = 360;

/// A figure that repeats one arm around its centre. An arm points up and is given from left to right.
struct Rosette {
    int arms;
    QPolygonF arm;
    double turn = 0;
};

Rosette rosetteOf(PointShape shape) {
    // The fourth corner is left out because the next arm supplies it: its first point (-0.4,
    // -0.4), turned a quarter clockwise, lands on (0.4, -0.4).
    const QPolygonF bluntArm{{-0.4, -0.4}, {-0.4, -1.25}, {0.4, -1.25}};
    switch (shape) {
    case PointShape::Square: return {4, {QPointF(0, -1.25)}, 45};
    case PointShape::Diamond: return {4, {QPointF(0, -1.3)}};
    case PointShape::TriangleUp: return {3, {QPointF(0, -1.45)}};
    case PointShape::TriangleDown: return {3, {QPointF(0, -1.45)}, 180};
    case PointShape::Pentagon: return {5, {QPointF(0, -1.2)}};
    case PointShape::Hexagon: return {6, {QPointF(0, -1.15)}};
    case PointShape::Star: return {5, {{0, -1.55}, {0.41, -0.57}}};
    case PointShape::Sparkle: return {4, {{0, -1.65}, {0.42, -0.42}}};
    case PointShape::Plus: return {4, bluntArm};
    case PointShape::Cross: return {4, bluntArm, 45};
    default: return {20, {QPointF(0, -1)}};
    }
}

} // namespace

QPolygonF markerOutline(PointShape shape, double radius) {
    const Rosette rosette = rosetteOf(shape);
    QPolygonF outline;
    for (int arm = 0; arm < rosette.arms; ++arm) {
        const double angle = rosette.turn + fullTurn * arm / rosette.arms;
        // The arms follow one another clockwise, as do the points within an arm, so plain
        // appending gives the outline in order.
        outline += QTransform().rotate(angle).scale(radius, radius).map(rosette.arm);
    }
    return outline;
}

} // namespace nb::chart
