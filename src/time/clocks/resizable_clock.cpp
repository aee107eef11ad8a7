/*
 * Shows an analog face that follows the window's size. A timer sets the caption to the time and
 * requests a repaint, and the paint callback draws the current moment at the canvas's present
 * size. The logo is looked up within that callback, so a changed file appears without reopening
 * the window.
 */
#include "time/clocks/resizable_clock.h"

#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "time/clocks/clock_face.h"
#include "time/names.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

namespace nb::time {
namespace {

constexpr int usualSide = 260;
constexpr int smallestSide = 200;
constexpr int corner = 5;
constexpr const char* ownLogoFile = "quendrellogo2.png";
constexpr const char* shippedLogoFile = ":/time/logo.svg";

QImage rendered(const QString& svg) {
    return QIcon(svg).pixmap(QSize(384, 192)).toImage();
}

} // namespace

ResizableClock::ResizableClock(Context& context, const Arguments& arguments)
    : Window(context, "Clock"), face_(*this, "Canvas1"), shippedLogo_(rendered(shippedLogoFile)) {
    setName(clockModule);
    setIcon(":/time/clock.svg");
    setFrame(Frame::Full);
    // Only an argument equal to true selects the small side. The canvas minimum is that same 200,
    // so the face cannot be laid out smaller later.
    const int side = conversion::valueAt(arguments, 0) == Value(true) ? smallestSide : usualSide;
    Column{Grow{face_}}.attachTo(*this, 0);
    face_.setMinimumSize(smallestSide, smallestSide);
    resize(side, side);
    face_.onPaint([this](QPainter& painter, const QRect& area) {
        drawClockFace(painter, area.size(), this->context().desktop.clock.now(), logo());
    });
    timer_.onTick([this] { redraw(); });
    timer_.start();
    redraw();

    if (Window* calculator = context.windows.find(timeCalcName))
        placeBeside(*calculator, Side::Right);
    else
        moveTo(corner, corner);
}

void ResizableClock::redraw() {
    setCaption(context().desktop.clock.now().time().toString("HH:mm:ss"));
    face_.refresh();
}

const QImage& ResizableClock::logo() {
    // The user's own logo is looked for at every redraw, and read again only when it changes.
    const QFileInfo own(QDir(context().desktop.folders.working).filePath(ownLogoFile));
    if (!own.exists())
        return shippedLogo_;
    // The stored time starts out invalid, so the first file found is read. The time is noted even
    // when the image fails to load, so a bad file is not read again until it changes, and the
    // shipped logo stands in meanwhile.
    if (own.lastModified() != ownLogoTime_) {
        ownLogo_ = QImage(own.filePath());
        ownLogoTime_ = own.lastModified();
    }
    return ownLogo_.isNull() ? shippedLogo_ : ownLogo_;
}

} // namespace nb::time
