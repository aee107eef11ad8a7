#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

namespace nb {

/// The side of another window at which one stands.
enum class Side { Left, Right, Above, Below };

/// How a window stands beside another that it belongs to.
struct Berth {
    Side side = Side::Left;
    /// Added to the place at the other window's edge: at a side, `y` is measured from its top.
    QPoint offset;
    /// Pixels between the two windows.
    int gap = 4;
    /// Whether the window may stand at the opposite side, where only that side has room.
    bool mayTurn = true;
    /// Where the screen's edge is in the way, the other window moves away from it, as far as it can
    /// while it stays whole on its screen, until this one stands this many pixels from the edge.
    std::optional<int> roomFromEdge;
};

/// What `dock` is given: frames in screen coordinates.
struct DockingScene {
    QRect screen;
    QRect other;
    QSize size;
    /// The part of the other window that no window beside it covers, such as a display; empty
    /// where any part may be covered.
    QRect uncovered;
};

struct Docking {
    QRect bounds;
    /// Where the other window's frame has moved to make room.
    QPoint otherAt;
};

/// Where a window of `scene.size` stands by `berth`. Where the two cannot stand side by side, it
/// stays on the screen and goes below, or else above, the other window's uncovered part.
Docking dock(const DockingScene& scene, const Berth& berth);

} // namespace nb
