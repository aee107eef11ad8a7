/*
 * Counts the seconds hand forward in quarter steps and rereads the given time once the count has
 * reached 60.
 */
#include "time/clocks/stepped_clock.h"

namespace nb::time {

void SteppedClock::synchronize(QTime now) {
    seconds_ = now.second();
    minute_ = now.minute();
    hour_ = now.hour();
}

bool SteppedClock::tick(QTime now) {
    hour_ = now.hour();
    if (seconds_ >= 60) {
        synchronize(now);
        return true;
    }
    seconds_ += 0.25;
    return false;
}

// At 15:30 this gives 90 - (90 + 15) = -15.
double SteppedClock::hourAngle() const {
    const int hours = hour_ > 12 ? hour_ - 12 : hour_;
    return 90 - (30 * hours + 30 * minute_ / 60.0);
}

} // namespace nb::time
