/*
 * Shows an analog clock of fixed size, with variants that differ in their looks. Each timer tick
 * advances the stored time, copies the hand angles into the dial, renews the caption and requests
 * a repaint. Painting reads only the dial, the variant and the stored weekday, not the desktop
 * clock, so these must be up to date before the canvas is refreshed. While open beside the time
 * calculator, the window also colours a key there and resets it on closing.
 */
#include "time/clocks/small_clock.h"

#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "time/names.h"

#include <QPainter>
#include <QtMath>

namespace nb::time {
namespace {

constexpr int side = 230;
const QColor green{0, 255, 0};
const QColor keyGrey{240, 240, 240};
const QColor secondsColor{255, 0, 0};

// The minus turns the y axis upward, so angles here grow counterclockwise from 3 o'clock: 12 is at
// 90 and 6 at 270.
QPointF onRay(QPointF centre, double degrees, double distance) {
    const double radians = qDegreesToRadians(degrees);
    return centre + QPointF(distance * std::cos(radians), -distance * std::sin(radians));
}

} // namespace

SmallClock::SmallClock(Context& context, const SmallClockVariant& variant, const Arguments& arguments)
    : Window(context, {}),
      variant_(variant),
      clock_(context.desktop.clock.now().time()),
      face_(*this, "Canvas1", {side, side}) {
    setName("ANALOGCLOCK");
    setIcon(":/time/clock.svg");
    setFrame(Frame::NoMaximize);
    Column{face_}.attachTo(*this, 0);
    fitToContent();
    dial_.centreX = side / 2;
    dial_.centreY = side / 2;
    // The hands are set before the first paint, so the face opens at the current time and does not
    // wait for a tick.
    moveHands();
    addScriptMembers();
    face_.onPaint([this](QPainter& painter, const QRect& area) { paint(painter, area); });
    setCaption(dateText());
    weekday_ = context.desktop.clock.today().toString("ddd");
    timer_.onTick([this] { tick(); });
    timer_.start();
    place(arguments);
    onClose([this] { markTimeCalculator(false); });
}

void SmallClock::addScriptMembers() {
    addVariable("ncenter_x", dial_.centreX);
    addVariable("ncenter_y", dial_.centreY);
    addVariable("nradius", dial_.radius);
    addVariable("nshortradius", dial_.shortRadius);
    addVariable("nminradius", dial_.minuteRadius);
    addVariable("nhrradius", dial_.hourRadius);
    addVariable("nprevangle", dial_.previousSecond);
    addVariable("nprevminangle", dial_.previousMinute);
    addVariable("nprevanglehr", dial_.previousHour);
    // The clock takes both counts in one call, so each setter passes the other count along
    // unchanged.
    addProperty(
        "nseconds", [this] { return clock_.seconds(); },
        [this](double seconds) { clock_.setCount(seconds, clock_.minute()); });
    addProperty(
        "nminutes", [this] { return clock_.minute(); },
        [this](int minute) { clock_.setCount(clock_.seconds(), minute); });
    // Only the variant with rings offers its background colour to scripts.
    if (variant_.hasRings)
        addVariable("nClockBackColor", dial_.back);
}

void SmallClock::place(const Arguments& arguments) {
    const Value right = conversion::valueAt(arguments, 0);
    const Value top = conversion::valueAt(arguments, 1);
    // Both numbers are needed here; one alone does not move the window.
    if (right.isNumber() && top.isNumber())
        moveTo(static_cast<int>(right.number()) + 2, static_cast<int>(top.number()) - 10);
    // An open time calculator has the last word, since this move overrides the one from the
    // arguments.
    if (Window* calculator = context().windows.find(timeCalcName)) {
        int left = calculator->left() - width() - 8;
        // With this window 230 wide and the calculator at 200, the left side would give -38, so
        // the clock goes to the calculator's right instead.
        if (left < 0)
            left = calculator->left() + calculator->width() + 7;
        moveTo(left, calculator->top() - 55);
        markTimeCalculator(true);
    }
}

// Called with true once the clock is placed and with false when it closes. The calculator is
// looked up afresh each time, because it may have been closed in between.
void SmallClock::markTimeCalculator(bool open) {
    Window* calculator = context().windows.find(timeCalcName);
    if (!calculator)
        return;
    calculator->control("Command24").setBackColor(open ? green : keyGrey);
    // On closing, the key stays visible if the resizable clock is still open.
    if (variant_.marksCloseKey)
        calculator->control("Command25").setVisible(open || context().windows.isOpen(clockName));
}

QString SmallClock::dateText() const {
    return context().desktop.clock.today().toString("MMM d, yyyy");
}

void SmallClock::tick() {
    const QDateTime now = context().desktop.clock.now();
    if (clock_.tick(now.time()))
        weekday_ = now.date().toString("ddd");
    moveHands();
    setCaption(dateText() + " - " + now.time().toString("HH:mm:ss"));
    face_.refresh();
}

// Despite their names, the dial's previous angles are the ones that the next paint draws.
void SmallClock::moveHands() {
    dial_.previousHour = clock_.hourAngle();
    dial_.previousSecond = clock_.secondAngle();
    // The minute hand moves a whole degree at a time.
    dial_.previousMinute = std::trunc(clock_.minuteAngle());
}

void SmallClock::paint(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, dial_.back);
    const QPointF centre(dial_.centreX, dial_.centreY);
    if (variant_.hasRings) {
        // The discs go from largest to smallest, each filled with the background, so that only a
        // thin outline of the one before remains. In the opposite order the larger discs would
        // cover the smaller ones.
        const std::pair<double, QColor> rings[]{{101, QColor(0, 0, 0)},
                                                {100, QColor(200, 0, 0)},
                                                {99, QColor(200, 0, 0)},
                                                {98, QColor(100, 100, 100)}};
        for (const auto& [radius, color] : rings) {
            painter.setPen(color);
            painter.setBrush(dial_.back);
            painter.drawEllipse(centre, radius, radius);
        }
    } else {
        // No brush is set here, so this variant gets a plain outline over the background.
        painter.setPen(QColor(0, 0, 0));
        painter.drawEllipse(centre, 101, 101);
    }
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    const QFontMetricsF metrics(font);
    for (const auto& [text, angle] : {std::pair{"12", 90}, {"3", 0}, {"6", 270}, {"9", 180}}) {
        // Each numeral is centred in a 30 by 20 box around its point, so none needs a shift of its
        // own.
        const QPointF at = onRay(centre, angle, 84);
        painter.drawText(QRectF(at - QPointF(15, 10), QSizeF(30, 20)), Qt::AlignCenter, text);
    }
    const QString weekday = variant_.capitalWeekday ? weekday_.toUpper() : weekday_;
    painter.drawText(QRectF(centre + QPointF(-30, 30), QSizeF(60, metrics.height())), Qt::AlignCenter,
                     weekday);

    // Smoothing is switched on only now, so it affects the hands and not the rings and text
    // already drawn.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, onRay(centre, dial_.previousHour, dial_.hourRadius));
    painter.setPen(QPen(secondsColor, 1));
    // The hand starts on the opposite side of the centre, which gives it a tail as long as the
    // short radius.
    painter.drawLine(onRay(centre, dial_.previousSecond + 180, dial_.shortRadius),
                     onRay(centre, dial_.previousSecond, dial_.radius));
    // Drawn last, the minute hand lies over the other two where they cross.
    painter.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, onRay(centre, dial_.previousMinute, dial_.minuteRadius));
}

} // namespace nb::time
