/*
 * Adds three script routines that drive the date-time calculator from outside, through its
 * published name, its script members and its key rather than its C++ type. Setting a date-time and
 * calculating are separate calls: a script sets 1 and 2 first and then asks for the result. A
 * closed window is ignored when setting but is an error when calculating.
 */
#include "time/datetime/routines.h"

#include "calc/scripting/launcher_press.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/window_registry.h"
#include "time/datetime/date_time_window.h"

namespace nb::time {
namespace {

Window& openedWindow(Context& context) {
    Window* window = context.windows.find(DateTimeWindow::publishedName);
    if (!window)
        throw Error("The date-time calculator is not open.", DateTimeWindow::publishedName);
    return *window;
}

void setDateTime(Context& context, int which, int year, int month, int day, int hour, int minute) {
    // Checked before the window is looked up, so a wrong number throws even while the calculator
    // is closed.
    if (which != 1 && which != 2)
        throw Error("The date-time of SetDTCalcDT is 1 or 2.");
    Window* window = context.windows.find(DateTimeWindow::publishedName);
    if (!window)
        return;
    // An impossible date such as 30 February is caught before the member is written, so the window
    // keeps its former value.
    const QDateTime value = wallClockReading(QDate(year, month, day), QTime(hour, minute));
    if (!value.isValid())
        throw Error("There is no such date and time.");
    const QString number = QString::number(which);
    // For 2 this writes "Date2" and then calls "UpdateDateTime2"; the member has to be in place
    // before the update runs.
    window->setMember("Date" + number, value);
    callMethod(*window, "UpdateDateTime" + number);
}

Value calculate(Context& context) {
    Window& window = openedWindow(context);
    // The member is read after the key press, so it reflects the date-times as they stand now.
    window.control("Command3").click({1});
    return window.member("ntimediffx");
}

} // namespace

void addDateTimeRoutines(Context& context) {
    const auto routines = context.routines.category("Time Calc");
    routines.add(
        "OpenDateTimeCalc(lClose)",
        [&context](bool close) {
            calc::pressLauncher(context, {"Command78", "Command79"}, close);
        },
        "Opens the date-time calculator hidden, minimises or restores it, or closes it.");
    routines.add(
        "SetDTCalcDT(nDateTime, nYear, nMonth, nDay, nHour, nMinute)",
        [&context](int which, int year, int month, int day, int hour, int minute) {
            setDateTime(context, which, year, month, day, hour, minute);
        },
        "Sets date-time 1 or 2 of the date-time calculator.");
    routines.add(
        "DTCalcCalc", [&context] { return calculate(context); },
        "The difference of the date-time calculator in whole minutes, without its sign.");
}

} // namespace nb::time
