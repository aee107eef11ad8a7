#pragma once

namespace nb {
class Window;
}

namespace nb::pilotlog {

/// Lets a window show its tooltips only while the profile's "Show Hints on controls" is ticked.
void followHintsPreference(Window& window);

} // namespace nb::pilotlog
