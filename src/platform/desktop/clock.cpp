/*
 * Keeps time and fires timers, with a single QTimer set for whichever Timer is due first. Timers
 * enter themselves in the clock's list by pointer, and their due times count in elapsed(), so a
 * change of date does not move them. While the clock runs, wakeUp_ leads to fireNextIfDue and on
 * to fire; once it is stopped, wakeUp_ rests and advance() fires the timers. Each change of the
 * list must be followed by scheduleWakeUp.
 */
#include "platform/desktop/clock.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace nb {

using namespace std::chrono_literals;

Clock::Clock() : wakeUp_(std::make_unique<QTimer>()) {
    realTime_.start();
    wakeUp_->setSingleShot(true);
    wakeUp_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wakeUp_.get(), &QTimer::timeout, [this] { fireNextIfDue(); });
}

Clock::~Clock() = default;

QDateTime Clock::now() const {
    const QDateTime base = isStopped() ? stoppedAt_ : QDateTime::currentDateTime();
    return base.addMSecs(skipped_.count());
}

Milliseconds Clock::elapsed() const {
    return (isStopped() ? elapsedAtStop_ : Milliseconds(realTime_.elapsed())) + skipped_;
}

void Clock::wait(Milliseconds duration) {
    if (isStopped())
        return advance(duration);
    QEventLoop loop;
    // The loop ends by this clock's time, so an advance() made while it runs can end the wait too.
    Timer end(*this, [&loop] { loop.quit(); });
    end.startOnce(duration);
    loop.exec();
}

void Clock::stopAt(const QDateTime& time) {
    // Must come first: elapsed() still needs the old skipped_ and the old running state. With 10 s
    // real and 5 s skipped it keeps 15 s, and resetting skipped_ then loses nothing.
    elapsedAtStop_ = elapsed();
    skipped_ = 0ms;
    stoppedAt_ = time;
    scheduleWakeUp();
}

void Clock::advance(Milliseconds duration) {
    // Never moves back, even if a handler has already taken the clock past the given time.
    const auto skipTo = [this](Milliseconds time) { skipped_ += std::max(time - elapsed(), 0ms); };
    const Milliseconds end = elapsed() + duration;
    // The next timer is looked up afresh each time, because a handler may start, stop or destroy
    // timers. On a stopped clock, advancing 10 ms with a new 4 ms timer fires at 4 and 8, then
    // ends at 10.
    for (Timer* timer = nextTimer(); timer && timer->due_ <= end; timer = nextTimer()) {
        skipTo(timer->due_);
        fire(*timer);
    }
    skipTo(end);
    scheduleWakeUp();
}

Timer* Clock::nextTimer() const {
    // Among equal due times the first in the list wins, which is the one started earliest.
    const auto next = std::ranges::min_element(timers_, {}, &Timer::due_);
    return next == timers_.end() ? nullptr : *next;
}

void Clock::fire(Timer& timer) {
    // With an interval of 10, due at 20 and now 47, the next tick is 20 + 10 * (27 / 10 + 1) = 50.
    // The interval is at least 1 ms here, so the division holds.
    if (timer.repeats_) {
        // Keep the beat, but do not make up for ticks that were missed.
        timer.due_ += timer.interval_ * ((elapsed() - timer.due_) / timer.interval_ + 1);
        scheduleWakeUp();
    } else {
        // Stopped before its handler runs, so that a restart made by the handler stays in force.
        timer.stop();
    }

    // This copy keeps the handler alive if it destroys its timer or replaces itself; the timer
    // must not be touched from here on.
    const std::shared_ptr handler = timer.handler_;
    // A tick that falls due while the handler still runs, as in a nested event loop, is dropped.
    if (handler->running || !handler->call)
        return;
    handler->running = true;
    const auto done = qScopeGuard([&] { handler->running = false; });
    if (dispatcher_)
        dispatcher_(handler->call);
    else
        handler->call();
}

void Clock::fireNextIfDue() {
    Timer* timer = nextTimer();
    // A wake-up can come before anything is due, since scheduleWakeUp sleeps 24 hours at most;
    // then it only sets the next one.
    if (timer && timer->due_ <= elapsed())
        fire(*timer);
    else
        scheduleWakeUp();
}

void Clock::scheduleWakeUp() {
    const Timer* timer = nextTimer();
    // An overdue timer gives a negative wait, which becomes 0 and fires at the next turn of the
    // event loop.
    if (timer && !isStopped())
        wakeUp_->start(std::clamp<Milliseconds>(timer->due_ - elapsed(), 0ms, 24h));
    else
        wakeUp_->stop();
}

Timer::Timer(Clock& clock, std::function<void()> handler) : clock_(clock) {
    onTick(std::move(handler));
}

Timer::~Timer() {
    stop();
}

void Timer::onTick(std::function<void()> handler) {
    // A new Handler, not a changed one, leaves a call in progress its own function and running
    // flag.
    handler_ = std::make_shared<Handler>(Handler{std::move(handler)});
}

void Timer::start(Milliseconds interval) {
    startOnce(std::max(interval, 1ms));
    // Set after startOnce, which clears it.
    repeats_ = true;
}

void Timer::startOnce(Milliseconds delay) {
    interval_ = delay;
    due_ = clock_.elapsed() + delay;
    repeats_ = false;
    // Keeps the timer in the list once; a restart puts it behind others due at the same time.
    std::erase(clock_.timers_, this);
    clock_.timers_.push_back(this);
    clock_.scheduleWakeUp();
}

void Timer::stop() {
    if (std::erase(clock_.timers_, this) > 0)
        clock_.scheduleWakeUp();
}

bool Timer::isActive() const {
    return std::ranges::find(clock_.timers_, this) != clock_.timers_.end();
}

} // namespace nb
