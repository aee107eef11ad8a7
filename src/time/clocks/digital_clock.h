#pragma once

#include "platform/ui/controls.h"
#include "time/clocks/seconds_bar.h"

namespace nb::time {

/// A small clock without a title bar that stays on top: hours and minutes, seconds, and a bar that
/// grows through the minute and drains at its start. Opened with the right edge and the top of the
/// window to stand beside.
class DigitalClock : public Window {
public:
    DigitalClock(Context& context, const Arguments& arguments);

private:
    void tick();
    void drain();
    void showBar(double width, const QColor& fill, const QColor& border);
    void showDate();

    QDate shownDate_;
    double barWidth_ = 0;
    int minute_ = 0;

    Label hoursMinutes_{*this, "Label1"};
    Label colon_{*this, "Label2", ":"};
    Label seconds_{*this, "Label3"};
    Shape bar_{*this, "Shape2", {fullBar, 8}, Shape::Outline::Square};
    Shape mirror_{*this, "Shape3", {fullBar, 8}, Shape::Outline::Square};
    CheckBox onTop_{*this, "Check1", "On top", true};
    WindowTimer clockTimer_{*this, "Timer1", 1000};
    WindowTimer drainTimer_{*this, "Timer2", 6};
};

} // namespace nb::time
