#pragma once

#include <QElapsedTimer>

#include <memory>

namespace nb {

/// Keeps the program responsive during a loop that may take long. Once the work has run for a moment,
/// windows repaint, a note says that the program is busy, and Escape stops it; other input is dropped
/// and timers wait.
///
///     LongWork work;
///     while (!solved() && !work.isStopped())
///         step();
class LongWork {
public:
    /// How long the work runs before it is first looked after, and how often it is from then on.
    /// Work that the user is to watch, such as a puzzle being solved, repaints sooner and oftener.
    struct Pace {
        int patienceMs = 200;
        int repaintMs = 50;
    };

    LongWork();
    explicit LongWork(Pace pace);
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;
    ~LongWork();

    /// Whether the user has pressed Escape. It is cheap enough to ask at every step.
    bool isStopped();

    /// Throws an Error once the user has pressed Escape.
    void check();

private:
    class Attendant;

    /// Real time: a user's patience does not follow the program's clock.
    QElapsedTimer sinceAttended_;
    Pace pace_;
    std::unique_ptr<Attendant> attendant_;
};

} // namespace nb
