#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "time/durations/duration_panel.h"

#include <functional>

namespace nb::time {

/// What the running total reads of its window: A's minutes with their sign, and A's display.
struct Difference {
    std::function<qint64()> minutes;
    std::function<QString()> text;
};

/// The running total C in minutes, built from the difference A and the duration B.
class TotalPanel {
public:
    TotalPanel(Window& window, DurationPanel& duration, Difference difference);

    LayoutItem layout();
    qint64 minutes() const { return total_; }
    QString text() const { return display_.caption(); }
    void clear() { set(0); }
    void onChange(Action handler) { changed_ = std::move(handler); }

private:
    void set(qint64 minutes);
    QString durationText() const { return duration_.text(); }

    Window& window_;
    DurationPanel& duration_;
    Difference difference_;
    qint64 total_ = 0;
    Action changed_;

    Label display_{window_, "Label39"};
    Key addDifference_{window_, "Command21", "+A"};
    Key subtractDifference_{window_, "Command22", "-A"};
    Key addDuration_{window_, "Command17", "+B"};
    Key subtractDuration_{window_, "Command18", "-B"};
    Key clear_{window_, "Command19", "Clr", "Set Time Calc \"C\" to \"0:00\""};
    Key transfer_{window_, "Command20", "Transfer"};
};

} // namespace nb::time
