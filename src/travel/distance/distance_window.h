#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"
#include "travel/distance/airport_end.h"
#include "travel/distance/degree_converter.h"
#include "travel/locations/locations_panel.h"

namespace nb::travel {

/// Great-circle distances between two airports, their road distance saved as a pair, and a converter
/// between degrees, minutes and seconds and decimal degrees.
class DistanceWindow : public tools::ToolWindow {
public:
    static constexpr const char* module = "distancecalc";
    static constexpr const char* published = "oAptDist";

    DistanceWindow(const tools::Suite& suite, const Arguments& arguments);

    /// " Miles" or " Km", as the distances are shown.
    QString unitsText() const;
    bool inKilometres() const { return units_.chosen() == 2; }
    LocationsPanel& locations() { return locations_; }
    /// Shows again whether the chosen pairs may be saved, after saved pairs were deleted.
    void pairsChanged();
    /// Types two ICAO codes into the code boxes as a user would; false when either finds no airport.
    bool chooseAirports(const QString& firstCode, const QString& secondCode);
    double airDistance() const { return airDistance_; }
    /// "Air Distance: "KLAX" to "KJFK" is 2,451.30 Miles", from the code boxes and the distance shown.
    QString airportSentence() const;

private:
    void layOut();
    void connectKeys();
    void connectPointKeys();
    void restore();
    void saveOnClose();
    void placeBesideCalculator();

    void airportChosen();
    void calculateDistance();
    void showPairState();
    void savePair();
    void showFlightTime();
    void endSavedState();
    QString distanceText(double distance, int decimals = 2) const;
    void endSavedStates();

    double airDistance_ = 0;
    QString pairKey_;
    bool showingSaved_ = false;
    /// What the flight-time window chose when it last closed: aircraft row, wind direction and speed.
    Value flightAircraft_, flightWindDirection_, flightWindSpeed_;

    AirportEnd first_;
    AirportEnd second_;
    TextBox distance_{*this, "Text1"};
    Key toCalc_{*this, "ttCalc1", ">> Calc", "Transfer distance value to active calc level"};
    Key toMem_{*this, "Memt", ">> Mem", "Transfer distance value to memory"};
    Key savePair_{*this, "SaveAptPair", "Save Pair"};
    Label alreadySaved_{*this, "Label20", "Wpt Pair Already Saved"};
    Key flightTime_{*this, "Command7", "Calc FlightTime"};
    WindowTimer savedTimer_{*this, "Timer2", 2000, WindowTimer::Ticks::Once};
    LocationsPanel locations_;
    DegreeConverter converter_;
    OptionGroup units_{*this, "Units", {"Miles", "Kilometers"}};
    CheckBox commas_{*this, "Commas", "Commas"};
};

} // namespace nb::travel
