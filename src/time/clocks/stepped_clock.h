#pragma once

#include <QTime>

namespace nb::time {

/// The time that analog clocks 2 and 3 show: the seconds hand counts quarter seconds by ticks and
/// is set right from the clock once a minute.
class SteppedClock {
public:
    explicit SteppedClock(QTime now) { synchronize(now); }

    /// One tick of 250 ms. Gives true when it set itself right from the clock.
    bool tick(QTime now);

    /// Degrees anticlockwise from 3 o'clock.
    double secondAngle() const { return 90 - 6 * seconds_; }
    double minuteAngle() const { return 90 - (6 * minute_ + seconds_ / 10); }
    double hourAngle() const;
    /// The counted seconds within the minute, and the minute of the last setting right.
    double seconds() const { return seconds_; }
    int minute() const { return minute_; }
    void setCount(double seconds, int minute) {
        seconds_ = seconds;
        minute_ = minute;
    }

private:
    void synchronize(QTime now);

    double seconds_ = 0;
    int minute_ = 0;
    int hour_ = 0;
};

} // namespace nb::time
