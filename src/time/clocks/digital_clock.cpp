/*
 * Shows the time in a frameless window and alternates between two timers. The clock timer
 * refreshes the digits and sets the bars from the current second. At second 1 it hands over to the
 * fast drain timer, which shrinks the bars by one pixel a step and then starts the clock timer
 * again. The digits stand still while the bars drain.
 */
#include "time/clocks/digital_clock.h"

#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"

#include <QWidget>

#include <cmath>

namespace nb::time {
namespace {

constexpr int narrowest = 254;
constexpr int widest = 354;
constexpr int fixedHeight = 106;

} // namespace

DigitalClock::DigitalClock(Context& context, const Arguments& arguments) : Window(context, {}) {
    setName("DigitalClock");
    setIcon(":/time/clock.svg");
    setFrame(Frame::None);
    setAlwaysOnTop(true);
    hoursMinutes_.setFontSize(30);
    hoursMinutes_.setBold(true);
    colon_.setFontSize(18);
    seconds_.setFontSize(18);
    // Hidden shapes and labels still hold their place, so the layout does not shift when the first
    // tick shows them.
    for (Shape* bar : {&bar_, &mirror_}) {
        bar->paintExactColors();
        bar->setVisible(false);
        bar->keepSpaceWhenHidden();
    }
    for (Label* text : {&hoursMinutes_, &colon_, &seconds_}) {
        text->setVisible(false);
        text->keepSpaceWhenHidden();
    }
    // Three rows, so that the clock keeps its low fixed height: the mirror bar shares its row
    // with the check box, which stands clear of the bar's longest reach.
    Column{
        Row{Stretch{}, hoursMinutes_, colon_, seconds_, Stretch{}},
        Row{LayoutItem(bar_).aligned(Qt::AlignLeft), Stretch{}},
        Row{onTop_, Stretch{}, LayoutItem(mirror_).aligned(Qt::AlignRight)},
    }
        .attachTo(*this);
    resize(narrowest, fixedHeight);
    setMinimumSize(narrowest, fixedHeight);
    widget()->setMaximumSize(widest, fixedHeight);

    const Value right = conversion::valueAt(arguments, 0);
    const Value top = conversion::valueAt(arguments, 1);
    // Each argument works alone. A right edge of 800 puts the clock at 805 and leaves its top as
    // it is, while a top of 100 puts it at 90.
    if (top.isNumber())
        moveTo(left(), static_cast<int>(top.number()) - 10);
    if (right.isNumber())
        moveTo(static_cast<int>(right.number()) + 5, this->top());

    addProperty("dindate", [this] { return shownDate_; });
    onTop_.onChange([this] { setAlwaysOnTop(onTop_.isChecked()); });
    clockTimer_.onTick([this] { tick(); });
    drainTimer_.onTick([this] { drain(); });
    showDate();
    tick();
    clockTimer_.start();
}

void DigitalClock::showDate() {
    shownDate_ = context().desktop.clock.today();
    setCaption(shownDate_.toString("MMMM d, yyyy"));
}

void DigitalClock::tick() {
    const QTime now = context().desktop.clock.now().time();
    hoursMinutes_.setCaption(now.toString("HH:mm"));
    seconds_.setCaption(now.toString("ss"));
    const BarLook look = secondsBar(now.second(), now.minute());
    // At second 1 the look has no colours, so the bar's present ones are passed back in and the
    // minute's colour lasts through the drain.
    showBar(look.width, look.fill.value_or(bar_.backColor()), look.border.value_or(bar_.borderColor()));
    if (now.second() == 1) {
        // From 150 pixels at 6 ms a step, the drain takes about 0.9 seconds at best.
        clockTimer_.stop();
        drainTimer_.start();
    }
    // This follows the captions, so the labels first appear with the time already in them.
    for (Control* shown :
         std::initializer_list<Control*>{&hoursMinutes_, &colon_, &seconds_, &bar_, &mirror_})
        shown->setVisible(true);
    if (context().desktop.clock.today() != shownDate_)
        showDate();
}

void DigitalClock::drain() {
    // The timers are swapped on the step after the width reaches 0. Stopping one before starting
    // the other keeps them from running together.
    if (barWidth_ > 0) {
        showBar(std::max(0.0, barWidth_ - 1), bar_.backColor(), bar_.borderColor());
    } else {
        drainTimer_.stop();
        clockTimer_.start();
    }
    showDate();
}

void DigitalClock::showBar(double width, const QColor& fill, const QColor& border) {
    // The exact width is kept and only the drawn one is rounded: second 3 gives 7.5, drawn as 8.
    barWidth_ = width;
    for (Shape* bar : {&bar_, &mirror_}) {
        bar->setFixedWidth(static_cast<int>(std::lround(width)));
        bar->setBackColor(fill);
        bar->setBorderColor(border);
    }
}

} // namespace nb::time
