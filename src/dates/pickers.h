#pragma once

#include <QDate>
#include <QPoint>
#include <QString>

#include <optional>

namespace nb {
class Control;
class DateBox;
struct Context;
} // namespace nb

/// The modal calendars with which any window asks for a date or a range of dates.
namespace nb::dates {

/// The picture for a key that opens a calendar.
inline const QString calendarIcon = ":/icons/calendar.svg";

/// The looks of the date picker.
enum class PickerStyle {
    Standard,   ///< `newdatepicker50`: names the month above the days.
    Plain,      ///< `newdatepicker33`: without that heading.
    ForBox,     ///< `newdatepicker34`: published as `oPickDate`; writes the date into a box.
    WithinForm, ///< `newdatepicker`: belongs to the calling window, and marks only today.
};

/// What the date picker is opened with.
struct DateRequest {
    QDate start = {};                ///< The empty date stands for today.
    QString caption = {};            ///< For the styles whose caption is not the month.
    const Control* anchor = nullptr; ///< The calendar opens below it; without one it is centred.
    std::optional<QPoint> at = {};   ///< Where the top left corner stands, in place of an anchor.
    PickerStyle style = PickerStyle::Standard;
};

/// Asks for a day. Gives the start date when the calendar is closed instead.
QDate pickDate(Context& context, const DateRequest& request = {});

/// Opens the calendar on a box's date, beside the box or, with `Qt::BottomLeftCorner`, just below
/// it, and writes the answer into it.
void pickDateInto(DateBox& box, Qt::Corner corner = Qt::TopRightCorner);

/// The days from `start` through `end`, which is never the earlier.
struct DateRange {
    QDate start;
    QDate end;

    bool operator==(const DateRange&) const = default;
};

/// Asks for a first and a last day. Gives nothing when the calendar is closed instead.
std::optional<DateRange> pickDateRange(Context& context, const Control* anchor = nullptr);

} // namespace nb::dates
