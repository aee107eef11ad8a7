#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::travel {

/// The time from take-off to touch-down between the distance window's two airports, for an aircraft
/// type and an average wind.
class FlightTimeWindow : public tools::ToolWindow {
public:
    static constexpr const char* module = "calcflighttime";
    static constexpr const char* published = "oFltTime";

    FlightTimeWindow(const tools::Suite& suite, const Arguments& arguments);

    /// Takes a new distance in the distance window's unit; the texts name the pair and its distance.
    void update(const Value& distance, const Value& from, const Value& to, const Value& distanceText,
                const Value& inKilometres);

private:
    void layOut();
    void restoreChoices(const Arguments& arguments);
    void showSpeed();
    void showWindLabel();
    void calculate();
    void handBackOnClose();
    double speed() const;

    double miles_ = 0;
    bool inKilometres_ = false;

    DropDown aircraft_{*this, "Combo1"};
    Label speed_{*this, "Label5"};
    OptionGroup windDirection_{*this, "WindDirection", {"Headwind", "Tailwind"}};
    Label windLabel_{*this, "Label2"};
    Spinner windVelocity_{*this, "WindVelocity", 0, 250, "999"};
    Key zero_{*this, "Command1", "Zero", "Zero out wind component"};
    Label flightTime_{*this, "FltTime"};
    Label distance_{*this, "Label4"};
    Label windSpread_{*this, "Label6"};
    Label withoutWind_{*this, "Label7"};
    Label windEffect_{*this, "Label9"};
    Label approach_{*this, "Label8", "(12 minutes added for approach and landing.)"};
};

} // namespace nb::travel
