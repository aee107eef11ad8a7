/*
 * Holds the list of cells shown in the highlight colour. A write reported by the memory fills the
 * list and starts a timer that runs once; the timer, or a move of the displayed set, empties it.
 * Both ways lead through mark, which emits changed so that listeners ask for the colours again.
 */
#include "memory/panel/highlight.h"

#include "memory/memory.h"
#include "platform/ui/theme/colors.h"

#include <algorithm>
#include <utility>

namespace nb::memory {

namespace {

constexpr int highlightMilliseconds = 2500;
constexpr QColor plainFigures = colors::yellow;
constexpr QColor highlightedFigures{50, 200, 240};

} // namespace

Highlight::Highlight(Window& window, Memory& memory)
    : PanelPart(window, memory), timer_(window, "Timer1", highlightMilliseconds, WindowTimer::Ticks::Once) {
    timer_.onTick([this] { mark({}); });
    window.keep(memory.written.connect([this](const std::vector<int>& cells) { mark(cells); }));
    // This runs after every change of the memory, so the comparison is needed: without it, changes
    // that leave the display in place would end the highlight too.
    followMemory([this] {
        const int first = memory_.displayed().first;
        if (std::exchange(firstDisplayed_, first) != first)
            mark({});
    });

    window.addProperty("clastmemcell", [this] { return markedBox(0); });
    window.addProperty("clastmemcell2", [this] { return markedBox(1); });
}

QColor Highlight::colourOf(int cell) const {
    return std::ranges::find(cells_, cell) != cells_.end() ? highlightedFigures : plainFigures;
}

QColor Highlight::selectorColour() const {
    return includesSelector_ ? highlightedFigures : colourOf(memory_.selected());
}

void Highlight::includeSelector() {
    includesSelector_ = true;
    changed();
}

void Highlight::mark(std::vector<int> cells) {
    cells_ = std::move(cells);
    // Each new mark drops the selector's, so includeSelector has to come after it.
    includesSelector_ = false;
    if (cells_.empty())
        timer_.stop();
    else
        timer_.start();
    changed();
}

QString Highlight::markedBox(std::size_t index) const {
    const auto position =
        index < cells_.size() ? memory_.displayed().positionOf(cells_[index]) : std::nullopt;
    // "0" stands both for no such marked cell and for one outside the displayed set.
    return position ? valueBoxName(*position) : "0";
}

// Position 1 gives Text6, position 8 Text13.
QString valueBoxName(int position) {
    constexpr int levelBoxes = 5;
    return QString("Text%1").arg(levelBoxes + position);
}

} // namespace nb::memory
