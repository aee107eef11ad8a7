/*
 * Registers the "Distance" script commands, which get their answers by working the distance and
 * saved-pairs windows rather than by calculating for themselves. A command finds its window, sets
 * the controls as a user would, and reads back a number, a sentence or a success flag. Some
 * commands open the distance window when it is closed, while others do nothing or return 0 without
 * it. The registered lambdas hold the context by reference, so it must outlive them, and they
 * replace omitted optional arguments with defaults.
 */
#include "travel/distance/distance_routines.h"

#include "calc/scripting/launcher_press.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "travel/distance/distance_window.h"
#include "travel/locations/location_rules.h"
#include "travel/pairs/pairs_window.h"
#include "travel/web/geocoding.h"

namespace nb::travel {
namespace {

constexpr int notFoundSeconds = 6;
constexpr int addFailedSeconds = 8;
constexpr int distanceRoom = 5;
constexpr int identifierLength = 3;

void openDistanceCalculator(Context& context, bool close) {
    calc::pressLauncher(context, {"Command86", "Command87"}, close);
}

/// The open distance window, or one opened hidden: by the main window's key where there is one.
DistanceWindow& distanceWindow(Context& context) {
    // The launcher key is tried first. If the window still cannot be found, it is opened directly
    // by module name; the true argument makes its constructor start it hidden and minimized.
    // Callers get a reference, so a window that opens neither way has to end in an exception.
    if (!context.windows.isOpen(DistanceWindow::published))
        openDistanceCalculator(context, false);
    if (auto* window = context.windows.find<DistanceWindow>(DistanceWindow::published))
        return *window;
    if (auto* window = context.windows.open<DistanceWindow>(DistanceWindow::module, {true}))
        return *window;
    throw Error("The distance calculator did not open.");
}

// Enters both codes in the window, so its chosen airports change as a side effect. An unknown code
// gives "No Find" or 0.0, depending on the form asked for.
Value airportDistance(Context& context, const QString& first, const QString& second, bool formatted) {
    DistanceWindow& window = distanceWindow(context);
    if (!window.chooseAirports(first, second))
        return formatted ? Value("No Find") : Value(0.0);
    if (formatted)
        return window.airportSentence();
    return roundTo(window.airDistance());
}

// Works only on a window that is already open and gives 0.0 otherwise. An unknown identifier shows
// a timed warning and gives false; success gives the plain distance, or a sentence when formatted.
Value locationDistance(Context& context, const QString& first, const QString& second, bool driving,
                       bool formatted) {
    auto* window = context.windows.find<DistanceWindow>(DistanceWindow::published);
    if (!window)
        return 0.0;
    LocationsPanel& locations = window->locations();
    std::optional<int> rows[2];
    const QString codes[] = {first, second};
    // Both identifiers are looked up before either list is touched, so an unknown second one
    // leaves the first point as it was.
    for (int end = 0; end < 2; ++end) {
        rows[end] = locations.rowOfIdentifier(codes[end]);
        if (!rows[end]) {
            dialogs::warnCounting(context, "Waypoint NOT Found",
                                  lib::quoted(codes[end].toUpper()) +
                                      " not in stored waypoints! Function aborted.",
                                  notFoundSeconds);
            return false;
        }
    }
    locations.firstId.pick(*rows[0]);
    locations.secondId.pick(*rows[1]);
    const double distance = driving ? locations.driveDistance() : locations.airDistance();
    if (!formatted)
        return distance;
    return QString(driving ? "Driving" : "Air") + " Distance: " + lib::quoted(locations.firstName.text()) +
           " to " + lib::quoted(locations.secondName.text()) + " is " +
           fixedText(distance, 0, distanceRoom).trimmed() + " miles";
}

bool addLocation(Context& context, const QString& name, const QString& identifier) {
    DistanceWindow& window = distanceWindow(context);
    LocationsPanel& locations = window.locations();
    // An identifier is stored in three characters, so it is checked as it would be stored.
    const QString code = identifier.trimmed().toUpper().left(identifierLength);
    bool added = false;
    // An empty identifier skips the duplicate check and goes straight to the lookup. With one
    // given, " home1" is compared as "HOM", so it clashes with any stored identifier "HOM". The
    // web lookup runs only after this check has passed.
    if (!code.isEmpty() && locations.rowOfIdentifier(code)) {
        dialogs::warnCounting(context, "Duplicate Waypoint",
                              lib::quoted(name.toUpper()) + " already exists in Saved Waypoints",
                              addFailedSeconds);
    } else if (const std::optional<lib::Place> place = findPlace(context, name.trimmed())) {
        locations.addLocation(capitalisedName(name), *place, code);
        added = true;
    } else {
        dialogs::warnCounting(context, "No Coordinates Found in GM",
                              "Could not Locate Coordinates for " + lib::quoted(name), addFailedSeconds);
    }
    // The window is closed whatever the outcome, even if it was open before the command. The
    // references above must not be used after this point.
    window.close();
    return added;
}

// Gives a 1-based option number, ignoring case and outer spaces: "green " is found at index 2 and
// gives 3. Unknown or empty text gives 1, which is "ALL" for the colour groups.
int optionOf(const QString& text, const QStringList& captions) {
    const int found = static_cast<int>(captions.indexOf(text.trimmed().toUpper()));
    return found < 0 ? 1 : found + 1;
}

// Does nothing unless the saved-pairs window is open. The choices are set before the key is
// clicked so that the click acts on them; an action other than 1 or 2 only sets the choices. A
// value outside 1 to 3 becomes 1.
void chartSavedPairs(Context& context, const QString& group, int values, int action) {
    Window* pairs = context.windows.find(SavedPairsWindow::published);
    if (!pairs)
        return;
    pairs->control<OptionGroup>("Optiongroup1")
        .setChosen(optionOf(group, {"ALL", "RED", "GREEN", "BLUE", "PURPLE"}));
    pairs->control<OptionGroup>("Optiongroup2").setChosen(values >= 1 && values <= 3 ? values : 1);
    if (action == 1)
        pairs->control("Command1").click();
    else if (action == 2)
        pairs->control("Command3").click();
}

} // namespace

void addDistanceRoutines(Context& context) {
    const auto routines = context.routines.category("Distance");
    routines.add(
        "OpenDistCalc(lClose)", [&context](bool close) { openDistanceCalculator(context, close); },
        "Opens the distance calculator hidden, or closes it.");
    routines.add(
        "OpenWaypointPairs",
        [&context] {
            // The key is clicked only on an open distance window; this command does not open one.
            if (Window* window = context.windows.find(DistanceWindow::published))
                window->control("ShowSaved").click({true});
        },
        "Opens the saved waypoint pairs beside the distance calculator, or minimises or restores them.");
    routines.add(
        "GetAptDistance(cCode1, cCode2, lFormatted)",
        [&context](const QString& first, const QString& second, bool formatted) {
            return airportDistance(context, first, second, formatted);
        },
        "The air distance between two airports by their ICAO codes; 0 when either is unknown.");
    routines.add(
        "GetWptDistance(cId1, cId2, lDriving, lFormatted)",
        [&context](const QString& first, const QString& second, bool driving, bool formatted) {
            return locationDistance(context, first, second, driving, formatted);
        },
        "The air or driving distance between two saved locations by their identifiers.");
    routines.add(
        "AddWaypoint(cName, cId)",
        [&context](const QString& name, std::optional<QString> identifier) {
            // Without an identifier the place is looked up and saved under an empty code.
            return addLocation(context, name, identifier.value_or(QString()));
        },
        "Looks a place up and saves it as a location under the identifier.");
    routines.add(
        "SelectWptPairsToChart(cGroup, nValues, nAction)",
        [&context](std::optional<QString> group, std::optional<int> values, std::optional<int> action) {
            chartSavedPairs(context, group.value_or(QString()), values.value_or(1), action.value_or(0));
        },
        "Picks a colour group and distances of the saved pairs; 1 charts them, 2 prints them.");
}

} // namespace nb::travel
