#pragma once

#include "platform/ui/controls.h"
#include "time/clocks/stepped_clock.h"

#include <optional>

namespace nb::time {

/// What tells analog clock 2 from analog clock 3.
struct SmallClockVariant {
    QString module;
    QString published;
    bool hasRings;
    bool capitalWeekday;
    /// Whether it shows the time calculator's close key for the clock while it is open.
    bool marksCloseKey;
};

/// A small analog clock whose seconds hand steps four times a second. Opened with the right edge
/// and the top of the window to stand beside.
class SmallClock : public Window {
public:
    SmallClock(Context& context, const SmallClockVariant& variant, const Arguments& arguments);

private:
    void place(const Arguments& arguments);
    void markTimeCalculator(bool open);
    void tick();
    void paint(QPainter& painter, const QRect& area) const;
    QString dateText() const;

    SmallClockVariant variant_;
    SteppedClock clock_;
    QString weekday_;
    Canvas face_;
    WindowTimer timer_{*this, "Timer1", 250};
};

} // namespace nb::time
