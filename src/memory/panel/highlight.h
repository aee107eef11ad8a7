#pragma once

#include "memory/panel/panel_part.h"
#include "platform/core/signal.h"
#include "platform/ui/window_timer.h"

#include <QColor>

#include <vector>

namespace nb::memory {

/// Marks the cells that have just been written, until the next write, a scroll or the end of a short while.
class Highlight : PanelPart {
public:
    Highlight(Window& window, Memory& memory);

    /// The colour in which a cell's value is shown now.
    QColor colourOf(int cell) const;
    QColor selectorColour() const;
    /// Also marks the selector's value, whichever cell it shows.
    void includeSelector();

    /// A highlight has begun or ended.
    Signal<> changed;

private:
    void mark(std::vector<int> cells);
    QString markedBox(std::size_t index) const;

    WindowTimer timer_;
    std::vector<int> cells_;
    bool includesSelector_ = false;
    int firstDisplayed_ = 1;
};

/// The name of the value box at a position.
QString valueBoxName(int position);

} // namespace nb::memory
