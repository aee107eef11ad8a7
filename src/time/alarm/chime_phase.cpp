/*
 * Runs a chime phase one tick at a time: each tick lowers the seconds, refreshes the shown number
 * and then chooses between ringing again and ending. Without auto off a tick changes nothing, so
 * the display keeps its first value.
 */
#include "time/alarm/chime_phase.h"

#include <cmath>

namespace nb::time {
namespace {

constexpr double chimesPerSecond = 0.34;

} // namespace

ChimePhase::ChimePhase(int length, ChimeCount counts, bool autoOff)
    : length_(length), counts_(counts), autoOff_(autoOff), secondsLeft_(length) {
    shown_ = current();
}

double ChimePhase::chimes() const {
    // Counted from whole steps, so that no rounding error creeps in over a long phase.
    return 1 + chimesPerSecond * rings_;
}

double ChimePhase::current() const {
    return counts_ == ChimeCount::Seconds ? secondsLeft_ : std::floor(chimes() + 1e-9);
}

ChimePhase::Step ChimePhase::tick() {
    if (!autoOff_)
        return Step::Quiet;
    --secondsLeft_;
    shown_ = current();
    // With a length of 2 chimes the count runs 1, 1.34, 1.68, 2.02, so the fourth tick ends the
    // phase.
    const bool over = counts_ == ChimeCount::Chimes ? chimes() >= length_ - 1e-9 : secondsLeft_ <= 0;
    if (over)
        return Step::End;
    ++rings_;
    return Step::RingAgain;
}

QString chimeDisplay(double number) {
    const int wholeDigits = QString::number(static_cast<qint64>(std::fabs(number))).size();
    return QString::number(number, 'f', std::max(0, 3 - wholeDigits));
}

} // namespace nb::time
