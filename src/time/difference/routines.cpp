/*
 * Lets scripts drive the time difference calculator, in three ways that differ in how they treat a
 * closed window. The open routine presses a launcher key, and the routines that set or move a time
 * act just on a window that is already open. The countdown and alarm routines open the window
 * hidden when there is none, then hand the work to its alarm panel.
 */
#include "time/difference/routines.h"

#include "calc/scripting/launcher_press.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/window_registry.h"
#include "time/difference/time_calc_window.h"
#include "time/names.h"

#include <optional>

namespace nb::time {
namespace {

// Counts outside 1 to 99 are not refused but replaced by 1.
constexpr int mostMinutesToMove = 99;

TimeCalcWindow& openWindow(Context& context) {
    // An open window is reused as it is, so its times, duration and total stay as the user left
    // them.
    if (auto* window = context.windows.find<TimeCalcWindow>(timeCalcName))
        return *window;
    // The argument true makes the window's constructor start it hidden.
    auto* window = context.windows.open<TimeCalcWindow>(timeCalcModule, {true});
    if (!window)
        throw Error("The time calculator did not open.");
    return *window;
}

// While the window is closed these two do nothing and answer as a routine without a result does,
// so that a script calling them goes on.
Value selectCurrentTime(Context& context, int time) {
    Window* window = context.windows.find(timeCalcName);
    if (!window)
        return true;
    // Any number other than 2 means Time 1. The key sets the time and rewrites the HHMM label
    // during the click, so the caption read next is the new time.
    window->control(time == 2 ? "Command6" : "Command4").click();
    return window->control(time == 2 ? "Label28" : "Label27").caption();
}

Value addSubtractMinutes(Context& context, int minutes, bool subtract) {
    auto* window = context.windows.find<TimeCalcWindow>(timeCalcName);
    if (!window)
        return true;
    // So 0, -5 and 100 each move the time by one minute, while 99 is taken as given.
    return window->moveByMinutes(minutes >= 1 && minutes <= mostMinutesToMove ? minutes : 1, subtract);
}

} // namespace

void addTimeCalcRoutines(Context& context) {
    const auto routines = context.routines.category("Time Calc");
    routines.add(
        "OpenTimeCalc(lClose)",
        [&context](bool close) {
            calc::pressLauncher(context, {"Command62", "Command65"}, close);
        },
        "Opens the time calculator hidden, minimises or restores it, or closes it.");
    routines.add(
        "TCSelectCurrentTime(nTime)", [&context](int time) { return selectCurrentTime(context, time); },
        "Puts the present time into Time 1 or 2 and gives it as HHMM.");
    routines.add(
        "TCAddSubMin(nMinutes, lSubtract)",
        [&context](int minutes, bool subtract) { return addSubtractMinutes(context, minutes, subtract); },
        "Adds 1 to 99 minutes to Time 1, or subtracts them from Time 2, and gives the new time as HHMM.");
    routines.add(
        "TCStartTimer(nSeconds, lCloseAfter, lTicks, nChimeLength)",
        [&context](int seconds, bool closeAfter, bool ticks, std::optional<int> length) {
            // Opening comes first because the alarm panel is a member of the window and exists
            // just as long as it does.
            openWindow(context).alarm().startCountdown(seconds, closeAfter, ticks, length);
        },
        "Starts a countdown of so many seconds, or stops the one that runs.");
    routines.add(
        "TCStartAlarm(nTime, lCloseAfter)",
        [&context](int time, bool closeAfter) { openWindow(context).alarm().armAlarm(time, closeAfter); },
        "Arms the alarm for Time 1 or Time 2.");
    routines.add(
        "SetTimerAndStart(nSeconds, xUnused, lTicks, nChimeLength)",
        // The second argument is kept so that existing scripts pass the flag and the length in place.
        [&context](int seconds, const Value&, bool ticks, std::optional<int> length) {
            // The window is told to close after the countdown whatever the script passes as second
            // argument.
            openWindow(context).alarm().startCountdown(seconds, true, ticks, length);
        },
        "Starts a countdown in the background; the time calculator closes after its chime.");
}

} // namespace nb::time
