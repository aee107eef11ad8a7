#pragma once

namespace nb {
class Store;
class Window;
} // namespace nb

namespace nb::pilotlog {

/// Lets a window show its tooltips only while the profile's "Show Hints on controls" is ticked.
void followHintsPreference(Window& window);

/// Whether the profile asks for times of day on the twelve-hour clock, "7:15 PM", in place of
/// military time, "1915".
bool twelveHourClock(Store& store);

} // namespace nb::pilotlog
