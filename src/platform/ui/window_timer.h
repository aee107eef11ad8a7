#pragma once

#include "platform/ui/control.h"

#include <memory>

namespace nb {

class Timer;

/// A timer that belongs to a window and stops when it closes. Scripts reach it by name, with
/// `Interval`, `Enabled`, `Timer` and `Reset`.
class WindowTimer : public Control {
public:
    enum class Ticks { Repeatedly, Once };

    /// The timer starts switched off.
    WindowTimer(Container& parent, const QString& name, int milliseconds = 0,
                Ticks ticks = Ticks::Repeatedly);
    ~WindowTimer() override;

    void onTick(Action handler);
    /// Switches it on, with a fresh period.
    void start();
    void start(int milliseconds);
    void stop();
    bool isRunning() const { return running_; }
    bool isEnabled() const override { return running_; }
    /// Switches it on or off; one that is running keeps its period.
    void setEnabled(bool enabled) override;
    int interval() const { return interval_; }
    /// A running timer begins a fresh period. With an interval of 0 it never ticks.
    void setInterval(int milliseconds);
    /// Does the work of one tick now.
    void tick();

protected:
    void describe(ScriptObject& members) override;

private:
    void arm();

    std::unique_ptr<Timer> timer_;
    int interval_;
    Ticks ticks_;
    bool running_ = false;
};

} // namespace nb
