#pragma once

#include <QDateTime>
#include <QString>

namespace nb::time {

/// What the length of a chime phase counts, numbered as the settings keep it.
enum class ChimeCount { Seconds = 1, Chimes = 2 };

/// The ringing after a countdown or an alarm: a second at a time, until the user stops it or,
/// with `autoOff`, until its length has passed. The chime count grows by a third a second.
class ChimePhase {
public:
    /// What a second of the phase does.
    enum class Step { Quiet, RingAgain, End };

    ChimePhase(int length, ChimeCount counts, bool autoOff);

    Step tick();
    /// What the phase's display shows: the seconds left, or the chimes so far.
    double shown() const { return shown_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    double chimes() const;
    double current() const;

    int length_;
    ChimeCount counts_;
    bool autoOff_;
    int secondsLeft_;
    int rings_ = 0;
    double shown_ = 0;
};

/// A number in four characters with up to two decimals: "9.00", "15.0".
QString chimeDisplay(double number);

} // namespace nb::time
