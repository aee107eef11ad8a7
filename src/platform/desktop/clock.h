#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace nb {

using Milliseconds = std::chrono::milliseconds;

class Timer;

/// The source of all time in the program. Tests stop it, set it and advance it.
class Clock {
public:
    /// Runs a timer's handler, with whatever must surround every handler.
    using Dispatcher = std::function<void(const std::function<void()>& handler)>;

    Clock();
    ~Clock();

    QDateTime now() const;
    QDate today() const { return now().date(); }

    /// Time since the clock was made. It never jumps back, whatever the date does.
    Milliseconds elapsed() const;

    /// Lets time pass while the event loop runs. A stopped clock is advanced instead.
    void wait(Milliseconds duration);

    /// Sets the time and stops the clock: from now on it moves only by advance().
    void stopAt(const QDateTime& time);
    bool isStopped() const { return stoppedAt_.isValid(); }

    /// Moves the clock on without sleeping, firing the timers that fall due in their order.
    void advance(Milliseconds duration);

    void setDispatcher(Dispatcher dispatcher) { dispatcher_ = std::move(dispatcher); }
    bool hasActiveTimers() const { return !timers_.empty(); }

private:
    friend class Timer;
    Timer* nextTimer() const;
    void fire(Timer& timer);
    void fireNextIfDue();
    void scheduleWakeUp();

    QElapsedTimer realTime_;
    Milliseconds skipped_{0};
    QDateTime stoppedAt_;
    Milliseconds elapsedAtStop_{0};
    std::vector<Timer*> timers_;
    std::unique_ptr<QTimer> wakeUp_;
    Dispatcher dispatcher_;
};

/// Calls a handler after an interval of a Clock, which must outlive it. It does not tick again while
/// its handler is still running, and the handler may stop, restart or destroy it.
class Timer {
public:
    explicit Timer(Clock& clock, std::function<void()> handler = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void onTick(std::function<void()> handler);

    /// Ticks at every interval, counted from now.
    void start(Milliseconds interval);
    /// Ticks once.
    void startOnce(Milliseconds delay);
    void stop();

    bool isActive() const;
    Milliseconds interval() const { return interval_; }

private:
    friend class Clock;
    struct Handler {
        std::function<void()> call;
        bool running = false;
    };

    Clock& clock_;
    std::shared_ptr<Handler> handler_;
    Milliseconds interval_{0};
    Milliseconds due_{0};
    bool repeats_ = false;
};

} // namespace nb
