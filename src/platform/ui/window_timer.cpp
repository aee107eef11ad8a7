#include "platform/ui/window_timer.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/window.h"

#include <QWidget>

namespace nb {

WindowTimer::WindowTimer(Container& parent, const QString& name, int milliseconds, Ticks ticks)
    : Control(parent, name, new QWidget),
      timer_(std::make_unique<Timer>(context().desktop.clock, [this] { guarded([this] { tick(); }); })),
      interval_(milliseconds),
      ticks_(ticks) {
    window().onClose([self = ObjectRef(*this), this] {
        if (self)
            stop();
    });
}

WindowTimer::~WindowTimer() = default;

void WindowTimer::onTick(Action handler) {
    on(EventKind::Tick, std::move(handler));
}

void WindowTimer::start() {
    running_ = true;
    arm();
}

void WindowTimer::start(int milliseconds) {
    interval_ = milliseconds;
    start();
}

void WindowTimer::stop() {
    running_ = false;
    arm();
}

void WindowTimer::setEnabled(bool enabled) {
    if (std::exchange(running_, enabled) != enabled)
        arm();
}

void WindowTimer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    arm();
}

void WindowTimer::tick() {
    if (ticks_ == Ticks::Once)
        stop();
    fire({EventKind::Tick});
}

void WindowTimer::arm() {
    if (running_ && interval_ > 0)
        timer_->start(Milliseconds(interval_));
    else
        timer_->stop();
}

void WindowTimer::describe(ScriptObject& members) {
    Control::describe(members);
    members.addProperty(
        "Interval", [this] { return interval_; }, [this](int milliseconds) { setInterval(milliseconds); });
    members.addMethod("Timer", [this] { tick(); });
    members.addMethod("Reset", [this] { arm(); });
}

} // namespace nb
