#include "platform/ui/docking.h"

#include <algorithm>

namespace nb {
namespace {

/// Pixels kept between a window and the uncovered part that it makes way for.
constexpr int clearance = 4;

bool isSideways(Side side) {
    return side == Side::Left || side == Side::Right;
}

Side opposite(Side side) {
    switch (side) {
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
    case Side::Above: return Side::Below;
    case Side::Below: return Side::Above;
    }
    return side;
}

QRect besideFrame(const QRect& frame, QSize size, Side side, const Berth& berth) {
    QRect bounds(frame.topLeft(), size);
    switch (side) {
    case Side::Left: bounds.moveRight(frame.left() - berth.gap - 1); break;
    case Side::Right: bounds.moveLeft(frame.right() + berth.gap + 1); break;
    case Side::Above: bounds.moveBottom(frame.top() - berth.gap - 1); break;
    case Side::Below: bounds.moveTop(frame.bottom() + berth.gap + 1); break;
    }
    return bounds.translated(berth.offset);
}

/// Whether the window is on the screen in the direction in which it stands beside the other.
bool fitsAcross(const QRect& screen, const QRect& bounds, Side side) {
    return isSideways(side) ? bounds.left() >= screen.left() && bounds.right() <= screen.right()
                            : bounds.top() >= screen.top() && bounds.bottom() <= screen.bottom();
}

QRect onScreen(const QRect& screen, QRect bounds) {
    bounds.moveLeft(std::max(screen.left(), std::min(bounds.left(), screen.right() - bounds.width() + 1)));
    bounds.moveTop(std::max(screen.top(), std::min(bounds.top(), screen.bottom() - bounds.height() + 1)));
    return bounds;
}

/// How far the other window moves so that `wanted` stands `room` pixels inside the screen.
QPoint roomMade(const QRect& screen, const QRect& other, const QRect& wanted, Side side, int room) {
    switch (side) {
    case Side::Left:
        return {
            std::clamp(screen.left() + room - wanted.left(), 0, std::max(screen.right() - other.right(), 0)),
            0};
    case Side::Right:
        return {-std::clamp(wanted.right() - (screen.right() - room), 0,
                            std::max(other.left() - screen.left(), 0)),
                0};
    case Side::Above:
        return {0, std::clamp(screen.top() + room - wanted.top(), 0,
                              std::max(screen.bottom() - other.bottom(), 0))};
    case Side::Below:
        return {0, -std::clamp(wanted.bottom() - (screen.bottom() - room), 0,
                               std::max(other.top() - screen.top(), 0))};
    }
    return {};
}

/// Moves the window below the uncovered part, or above it, where it would cover it.
QRect clearOf(const QRect& screen, const QRect& bounds, const QRect& uncovered) {
    if (uncovered.isEmpty() || !bounds.intersects(uncovered))
        return bounds;
    QRect below = bounds;
    below.moveTop(uncovered.bottom() + clearance + 1);
    if (below.bottom() <= screen.bottom())
        return below;
    QRect above = bounds;
    above.moveBottom(uncovered.top() - clearance - 1);
    if (above.top() >= screen.top())
        return above;
    // Too tall for either: it covers as little as the screen allows.
    return onScreen(screen, below);
}

} // namespace

Docking dock(const DockingScene& scene, const Berth& berth) {
    QRect other = scene.other;
    if (berth.roomFromEdge)
        other.translate(roomMade(scene.screen, other, besideFrame(other, scene.size, berth.side, berth),
                                 berth.side, *berth.roomFromEdge));
    const QRect wanted = besideFrame(other, scene.size, berth.side, berth);
    if (fitsAcross(scene.screen, wanted, berth.side))
        return {onScreen(scene.screen, wanted), other.topLeft()};
    if (berth.mayTurn) {
        const QRect turned = besideFrame(other, scene.size, opposite(berth.side), berth);
        if (fitsAcross(scene.screen, turned, berth.side))
            return {onScreen(scene.screen, turned), other.topLeft()};
    }
    const QRect placed = onScreen(scene.screen, wanted);
    QRect uncovered = scene.uncovered.translated(other.topLeft() - scene.other.topLeft());
    // Where the window is too tall to stand below the uncovered part, the other window moves up too.
    const int overBottom = uncovered.bottom() + clearance + placed.height() - scene.screen.bottom();
    if (berth.roomFromEdge && !uncovered.isEmpty() && placed.intersects(uncovered) && overBottom > 0) {
        const int up = std::min(overBottom, std::max(other.top() - scene.screen.top(), 0));
        other.translate(0, -up);
        uncovered.translate(0, -up);
    }
    return {clearOf(scene.screen, placed, uncovered), other.topLeft()};
}

} // namespace nb
