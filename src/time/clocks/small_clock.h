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

/// The measures of a small clock's dial and the angles at which its hands were last drawn, in
/// pixels and degrees. Scripts read and change them by their names.
struct ClockDial {
    int centreX = 0;
    int centreY = 0;
    int radius = 95;      ///< the seconds hand
    int shortRadius = 25; ///< the seconds hand's tail
    int minuteRadius = 88;
    int hourRadius = 68;
    double previousSecond = 0;
    double previousMinute = 0;
    double previousHour = 0;
    /// What a hand is erased with: the face under the hands.
    QColor back{255, 255, 255};
};

/// A small analog clock whose seconds hand steps four times a second. Opened with the right edge
/// and the top of the window to stand beside.
class SmallClock : public Window {
public:
    SmallClock(Context& context, const SmallClockVariant& variant, const Arguments& arguments);

private:
    void place(const Arguments& arguments);
    void markTimeCalculator(bool open);
    void addScriptMembers();
    void tick();
    /// Takes the hands' new angles, which the next face shows.
    void moveHands();
    void paint(QPainter& painter, const QRect& area) const;
    QString dateText() const;

    SmallClockVariant variant_;
    SteppedClock clock_;
    ClockDial dial_;
    QString weekday_;
    Canvas face_;
    WindowTimer timer_{*this, "Timer1", 250};
};

} // namespace nb::time
