#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::travel {

class LocationsPanel;

/// Adds saved locations: a name, a unique identifier, and coordinates from the geocoding service or
/// typed by hand.
class NewLocationDialog : public tools::ToolWindow {
public:
    static constexpr const char* module = "EnterNewWaypoint";
    static constexpr const char* published = "oNewWaypointx";

    explicit NewLocationDialog(const tools::Suite& suite);

private:
    void layOut();
    void checkName();
    void checkIdentifier();
    void lookUp();
    void showSaveState();
    void save();
    void reset();
    LocationsPanel* panel() const;

    TextBox name_{*this, "Point1"};
    TextBox identifier_{*this, "ID1"};
    Key lookUp_{*this, "GetC1", "Get Coordinates"};
    NumberBox latitude_{*this, "Lat1", "9999.999"};
    NumberBox longitude_{*this, "Long1", "9999.999"};
    Key save_{*this, "Save", "Save Waypoint"};
    WindowTimer resetTimer_{*this, "Timer1", 1600, WindowTimer::Ticks::Once};
};

} // namespace nb::travel
