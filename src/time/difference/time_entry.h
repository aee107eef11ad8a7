#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "time/difference/clock_time.h"

namespace nb::time {

/// The script names of the controls of one time.
struct TimeEntryNames {
    QString title;
    const char* hour;
    const char* minute;
    const char* halfDay;
    const char* dial;
    const char* stepper;
    const char* now;
    const char* text;
};

/// One time of day on the twelve-hour clock, with its editors kept in step: the hour, minute and
/// half-day lists, a dial of hours, a minute stepper, a key for the present time, and the 24-hour
/// text that the arithmetic reads.
class TimeEntry {
public:
    TimeEntry(Window& window, const TimeEntryNames& names);

    LayoutItem layout();
    int minuteOfDay() const { return minuteOfDay_; }
    QString text() const { return text_.caption(); }
    /// Shows the time and runs the change handler.
    void set(int minuteOfDay);
    /// Takes the present time, to the nearest minute.
    void setToNow();
    /// Runs after every change of the time.
    void onChange(Action handler) { changed_ = std::move(handler); }

private:
    void connect();
    void show(const TwelveHour& time);
    void colorHalfDay(bool pm);
    /// The time that the lists show now.
    TwelveHour listed() const;
    void takeLists();
    void step(int stepperValue);

    Window& window_;
    QString title_;
    DropDown hour_;
    DropDown minute_;
    DropDown halfDay_;
    OptionGroup dial_;
    Spinner stepper_;
    Key now_;
    Label text_;
    int minuteOfDay_ = 0;
    Action changed_;
};

} // namespace nb::time
