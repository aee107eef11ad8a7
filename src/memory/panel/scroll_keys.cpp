/*
 * Moves the displayed set by one cell, by a page or to either end of the memory. The controls
 * change no cell: they ask the memory to show another part, and its change signal then updates the
 * end keys. The strip scrolls with the wheel and passes its clicks to the end keys. Its hover
 * colour is kept as a setting, which scripts can read and write through a property of the window.
 */
#include "memory/panel/scroll_keys.h"

#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "memory/panel/tips.h"
#include "memory/settings.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"

#include <QWidget>

namespace nb::memory {

namespace {

constexpr QColor restingStrip{233, 233, 233};
constexpr int columnWidth = 40;

QString arrowTip(const QString& way) {
    return lib::eitherTip("Click to scroll memory " + way + " one cell",
                          " Right-click to scroll " + way + " 8 cells");
}

} // namespace

ScrollKeys::ScrollKeys(Window& window, Memory& memory) : PanelPart(window, memory) {
    connectEnds();
    connectArrows();
    connectStrip();
    window.addProperty(
        "nscrollcolor", [this] { return stripColour(); }, [this](QColor colour) { setStripColour(colour); });
}

LayoutItem ScrollKeys::layout() {
    for (Control* control : std::initializer_list<Control*>{&top_, &up_, &strip_, &down_, &bottom_})
        control->setFixedWidth(columnWidth);
    // The strip's own preferred height is ignored, so it takes what the keys leave over and
    // doesn't make the column taller than the rows beside it.
    strip_.widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return Column{top_, up_, Grow{strip_}, down_, bottom_}.spacing(rowSpacing);
}

void ScrollKeys::connectEnds() {
    makeNarrow(top_);
    top_.setAccessKey('T');
    top_.onClick([this] { memory_.showFrom(1); });

    makeNarrow(bottom_);
    bottom_.setAccessKey('B');
    bottom_.onClick([this] { memory_.showFrom(memory_.displayed().firstOfLastPage()); });

    // Each end key is disabled when its end is already on show. If the last page starts at cell 1,
    // both are.
    followMemory([this] {
        const DisplayedSet displayed = memory_.displayed();
        top_.setEnabled(displayed.first != 1);
        bottom_.setEnabled(displayed.first != displayed.firstOfLastPage());
    });
}

// A click moves the cells in the arrow's direction, and a right-click moves the view in it.
void ScrollKeys::connectArrows() {
    makeIconKey(up_, "arrow-up", "Scroll up");
    up_.setToolTip(arrowTip("up"));
    up_.onClick([this] { memory_.scroll(-1); });
    up_.onRightClick([this] { memory_.showFrom(memory_.displayed().firstOfPreviousPage()); });

    makeIconKey(down_, "arrow-down", "Scroll down");
    down_.setToolTip(arrowTip("down"));
    down_.onClick([this] { memory_.scroll(1); });
    down_.onRightClick([this] { memory_.showFrom(memory_.displayed().firstOfNextPage()); });
}

void ScrollKeys::connectStrip() {
    strip_.setBackColor(restingStrip);
    strip_.setBorderColor(colors::hairline);
    strip_.setToolTip(
        alternatives({"Scroll memory up or down using mouse wheel", "Click to go to top of memory",
                      "Right-click to go to bottom of memory", "Double-click to change highlight color"}));
    // The colour is looked up on each entry, so a changed setting shows the next time the pointer
    // comes in.
    strip_.onHover([this](bool over) { strip_.setBackColor(over ? stripColour() : restingStrip); });

    scrollsMemory(strip_);
    // Pressing the key instead of scrolling here keeps what "top" means in one place; the same
    // holds for the bottom.
    strip_.onClick([this] { top_.click(); });
    strip_.onRightClick([this] { bottom_.click(); });
    strip_.onDoubleClick([this] {
        // Without a chosen colour the setting stays as it was.
        if (const std::optional<QColor> colour = context_.prompts.pickColour(stripColour()))
            setStripColour(*colour);
    });
}

QColor ScrollKeys::stripColour() const {
    return colorFromNumber(context_.store.get(settings::scrollStripColour));
}

// Stores the colour as a number and doesn't repaint the strip; the hover handler picks it up.
void ScrollKeys::setStripColour(const QColor& colour) {
    context_.store.set(settings::scrollStripColour, colorNumber(colour));
}

} // namespace nb::memory
