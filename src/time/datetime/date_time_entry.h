#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <QDateTime>

namespace nb::time {

/// The script names and tooltips of the controls of one date-time.
struct DateTimeNames {
    QString dateTitle;
    QString timeTitle;
    QString pickerCaption;
    const char* text;
    const char* hour;
    const char* minute;
    const char* hourBox;
    const char* minuteBox;
    const char* calendar;
    const char* today;
    const char* earlier;
    const char* later;
    const char* now;
    const char* clear;
    QStringList tips; ///< Calendar, today, earlier, later, now, clear, hours, minutes.
};

/// One date-time in whole minutes: its text, day keys, a calendar, and spinners and boxes for the
/// hour and the minute, which run on into the next or the previous day.
class DateTimeEntry {
public:
    DateTimeEntry(Window& window, const DateTimeNames& names, const bool& holdsFields);

    LayoutItem dateLayout();
    LayoutItem timeLayout();
    const QDateTime& value() const { return value_; }
    QString text() const { return text_.caption(); }
    /// Takes a date-time, shows it and runs the change handler.
    void set(const QDateTime& value);
    /// Shows the date-time in its text and its fields, without the change handler.
    void show(const QDateTime& value);
    void onChange(Action handler) { changed_ = std::move(handler); }

private:
    void connect();
    void showFields();
    /// The date-time with the hour and minute moved to `minutes` after the day's midnight, which
    /// may lie on another day.
    QDateTime atMinute(qint64 minutes) const;
    void takeHour(int hour);
    void takeMinute(int minute);

    Window& window_;
    QString pickerCaption_;
    const bool& holdsFields_;
    QDateTime value_;
    Action changed_;

    Label text_;
    Spinner hour_;
    Spinner minute_;
    TextBox hourBox_;
    TextBox minuteBox_;
    Key calendar_;
    Key today_;
    Key earlier_;
    Key later_;
    Key now_;
    Key clear_;
    QString dateTitle_;
    QString timeTitle_;
};

/// The date in the program's format and the time as hh:mm.
QString dateTimeDisplay(const QDateTime& value);

} // namespace nb::time
