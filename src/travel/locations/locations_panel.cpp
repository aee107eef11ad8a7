/*
 * Keeps two chosen saved locations and what depends on them in step: coordinates, codes, distances
 * and the keys that act on the pair. A pick in one of the four lists goes through choose(), which
 * copies the table row into the boxes, refreshes the save key and calls calculate(). That leaves
 * its results in airDistance_ and driveDistance_, which the transfer keys, savePair() and the
 * drive time window read. Places and pair keys are read back from the boxes, not from the table.
 * From a successful savePair() until endSavedState(), showingSaved_ freezes the save key. List
 * rows count from 1, and index 0 means nothing is chosen.
 */
#include "travel/locations/locations_panel.h"

#include "calc/names.h"
#include "platform/core/number_text.h"
#include "platform/script/routines.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "travel/locations/location_rules.h"
#include "travel/web/road_distance.h"

namespace nb::travel {
namespace {

constexpr int savedMilliseconds = 2000;
constexpr auto coordinateMask = "9999.999";
constexpr const char* driveWindow = "oCalcDriveTime";
// The pairs window goes by two names: it is opened by its module name and found, toggled or closed
// by its window name.
constexpr const char* pairsModule = "storedwaypointpairs";
constexpr const char* pairsWindow = "oWptPairs";
const QColor savedBack{255, 0, 255};
const QColor saveBack{0, 0, 255};
const QColor pairsClosedBack{128, 128, 128};
const QColor pairsOpenBack{0, 128, 255};

// Builds the "latitude,longitude" form handed to fetchRoadMiles(). Both numbers are trimmed, so no
// blank stands beside the comma.
QString roadText(lib::Place place) {
    return fixedText(place.latitude, 4).trimmed() + "," + fixedText(place.longitude, 4).trimmed();
}

} // namespace

LocationsPanel::LocationsPanel(tools::ToolWindow& window, std::function<bool()> inKilometres,
                               std::function<QString(double, int)> format)
    : window_(window),
      locations_(window.store()[waypoints]),
      inKilometres_(std::move(inKilometres)),
      format_(std::move(format)),
      firstName(window, "Combo3"),
      secondName(window, "Combo4"),
      firstId(window, "ID1Select"),
      secondId(window, "ID2Select"),
      latitude1(window, "Lat1", coordinateMask),
      longitude1(window, "Long1", coordinateMask),
      latitude2(window, "Lat2", coordinateMask),
      longitude2(window, "Long2", coordinateMask),
      code1(window, "ID1"),
      code2(window, "ID2"),
      airDistanceBox(window, "Text4"),
      driveDistanceLabel(window, "DrivingDist", "Driving Distance:"),
      airToCalc(window, "Command5", ">> Calc", "Transfer distance value to active calc level"),
      airToMemory(window, "Command6", ">> Mem", "Transfer distance value to memory"),
      driveToCalc(window, "Command15", ">> Calc"),
      driveToMemory(window, "Command14", ">> Mem",
                    "Transfer mean estimated driving distance value to memory"),
      useIdentifiers(window, "Use3LetID", "Use 3 Letter IDs", true),
      savePairKey(window, "SaveWptPair", "Save Pair"),
      showSaved(window, "ShowSaved", "Show Saved  Wpt Pairs"),
      closeSaved(window, "CloseStoredWpts", "X", "Close Saved Waypoint Pairs Window"),
      showRoute(window, "DispRoute", "Display Route"),
      driveTime(window, "CalcDriveTime", "Calc Drive Time"),
      enterLocation(window, "EnterWaypoint", "Enter New Location"),
      calculateKey(window, "Calculate", "Calculate"),
      deleteKey(window, "Command13", "Delete"),
      home(window, "home", "Designate as home"),
      goHomeKey(window, "Gohome", "Home"),
      sortById(window, "SortID", "\u25bc ID", "Click to Sort Waypoints by 3 Letter ID"),
      sortByName(window, "SortName", "\u25bc Name", "Click to Sort Waypoints by Name"),
      feedbackTimer(window, "Timer1", 1000, WindowTimer::Ticks::Once) {
    // Both lambdas read the table when the list asks, so a requery sees the rows as they are then.
    // They outlive this constructor and hold the field by reference, so column() must be given a
    // lasting field such as those of waypoints, not a temporary.
    const auto column = [this](const TextField& field) {
        return ListSource{[this] { return locations_.count(); },
                          [this, &field](int row) { return locations_[row][field].trimmed(); }};
    };
    firstName.setSource(column(waypoints.name));
    secondName.setSource(column(waypoints.name));
    firstId.setSource(column(waypoints.code));
    secondId.setSource(column(waypoints.code));
    layOut();
    connect();
    connectUpkeep();
}

void LocationsPanel::layOut() {
    // The coordinates are output here: choose() fills them from the table, and placeOf() reads
    // them back for the distances.
    for (NumberBox* box : {&latitude1, &longitude1, &latitude2, &longitude2})
        box->setReadOnly();
    for (TextBox* box : {&code1, &code2}) {
        box->setReadOnly();
        box->setWidthInDigits(4);
        box->setToolTip("Right-click to clear");
    }
    for (DropDown* list : {&firstName, &secondName})
        list->setWidthInDigits(28);
    airDistanceBox.setResultLook();
    airDistanceBox.setWidthInDigits(16);
    // The key can stay hidden because choose() calculates by itself after a change of Point.
    calculateKey.setVisible(false);
    goHomeKey.setEnabled(false);
    sortByName.setEnabled(false);
    for (Key* key : {&sortById, &sortByName})
        key->setCompact();
}

// Gathers the controls of one Point, so that choose() and the readers share one mapping; a number
// other than 1 gives the second Point. The struct holds non-const references, hence the cast.
// Const callers such as placeOf() must just read through them.
LocationsPanel::Point LocationsPanel::point(int which) const {
    auto& self = const_cast<LocationsPanel&>(*this);
    return which == 1 ? Point{self.firstName, self.firstId, self.latitude1, self.longitude1, self.code1}
                      : Point{self.secondName, self.secondId, self.latitude2, self.longitude2, self.code2};
}

void LocationsPanel::connect() {
    // The name list and the identifier list of a Point show the same table rows, so an index from
    // either one can go straight to choose().
    firstName.onChange([this] { choose(1, firstName.index()); });
    secondName.onChange([this] { choose(2, secondName.index()); });
    firstId.onChange([this] { choose(1, firstId.index()); });
    secondId.onChange([this] { choose(2, secondId.index()); });
    calculateKey.onClick([this] { calculate(); });
    code1.onRightClick([this] { code1.setText({}); });
    code2.onRightClick([this] { code2.setText({}); });

    // The value travels with a label built from the codes, such as "Air Dist[JFK-LAX] =", whether
    // or not identifiers are ticked for memory labels.
    airToCalc.onClick([this] { window_.toCalculator({airDistance_, "Air Dist[" + pairKey() + "] ="}); });
    driveToCalc.onClick([this] {
        window_.toCalculator({driveDistance_, "Driving Dist[" + pairKey() + "] ="});
    });
    airToMemory.onClick([this] {
        // The transfer to memory needs the calculator's main window, so without it the click does
        // nothing. The tooltip of driveToMemory makes the same test and stays empty.
        if (window_.context().windows.find(calc::mainWindowName))
            window_.toMemory({{airDistance_, memoryLabel()}});
    });
    driveToMemory.onClick([this] {
        if (window_.context().windows.find(calc::mainWindowName))
            window_.toMemory({{driveDistance_, "(D) " + memoryLabel()}});
    });
    // The tooltip is a function because the distance changes with the Points. The cast drops the
    // fraction, so 12.9 is shown as 12.
    driveToCalc.setToolTip([this] {
        return "Transfer average approx driving distance \"" +
               QString::number(static_cast<long long>(driveDistance_)) + "\" to active calc level";
    });
    driveToMemory.setToolTip([this] {
        if (!window_.context().windows.find(calc::mainWindowName))
            return QString();
        return "Transfer average approx driving distance \"" +
               QString::number(static_cast<long long>(driveDistance_)) + "\" to memory cell " +
               window_.quotedNextCell() + " ";
    });
    savePairKey.onClick([this] { savePair(); });
    savePairKey.setToolTip([this] {
        // The cut relies on the wording set in showPairCaption(): Save, a blank and the quote fill
        // positions 0 to 5, so the key starts at 6. Seven characters cover two three-letter codes
        // and the hyphen, as in JFK-LAX. A change to that caption must be matched here.
        return savePairKey.isEnabled()
                   ? "Save \"" + savePairKey.caption().mid(6, 7) + "\" to Saved Waypoint Pairs"
                   : QString();
    });
    showRoute.onClick([this] {
        if (!locations_.isEmpty())
            window_.context().routines.call("ShowRouteInMILES", {placeTextOf(1), placeTextOf(2)});
    });
    showSaved.onClickWith([this](const Arguments& arguments) {
        // The flag comes from callers that pass arguments. A click without them, or with a first
        // argument that is not a flag, counts as false.
        showSavedPairs(!arguments.empty() && arguments.front().isFlag() && arguments.front().flag());
    });
    showSaved.setToolTip([this] { return savedPairsTip(); });
    showSaved.showsOpenWindow(pairsWindow, pairsClosedBack, pairsOpenBack);
    closeSaved.closesWindow(pairsWindow);
    driveTime.onClick([this] { openDriveTime(); });
    driveTime.setToolTip([this] {
        return "Calculate drive time between \"" + code1.text() + "\" and \"" + code2.text() + "\"";
    });
    enterLocation.onClick([this] {
        // These two strings must match NewLocationDialog::published and NewLocationDialog::module.
        // The check keeps a second dialog from being opened over the first.
        if (!window_.context().windows.isOpen("oNewWaypointx"))
            window_.context().windows.open("EnterNewWaypoint");
    });
}

// The quoted names, with their odd spellings, are what scripts use to reach the panel, so renaming
// one breaks its callers even though the C++ still compiles.
void LocationsPanel::describe(ScriptObject& members) {
    members.addVariable("nwptdist", airDistance_);
    members.addVariable("ndrivedistmin", driveDistance_);
    members.addProperty("lsavepair", [this] { return showingSaved_; });
    members.addMethod("GetLatLong1()", [this] { return coordinatesText(placeOf(1)); });
    members.addMethod("GetLatLong2()", [this] { return coordinatesText(placeOf(2)); });
    members.addMethod("CheckCityPairSameAsSelected()", [this] { showPairState(); });
    members.addMethod("UpdateWptPair()", [this] { showPairCaption(); });
    members.addMethod("SortWaypoints(l3ID)", [this](std::optional<bool> byIdentifier) {
        // A call that leaves out the argument sorts by name.
        sortLocations(byIdentifier.value_or(false));
    });
    members.addMethod("CheckIfHome()", [this] { checkHome(); });
    members.addMethod("ShowDistances(lApprox)", [this](bool approximate) { showDistances(approximate); });
    describeUpkeep(members);
}

void LocationsPanel::restore(int firstRow, int secondRow, const QString& homeName) {
    homeName_ = homeName.trimmed();
    if (locations_.isEmpty())
        return showNothing();
    // A remembered row may no longer exist, for example row 12 in a table that now has 9, and then
    // row 1 is taken. Both Points may end up on the same row.
    choose(1, locations_.has(firstRow) ? firstRow : 1);
    choose(2, locations_.has(secondRow) ? secondRow : 1);
}

// Puts the panel in its empty state: no row chosen, blank boxes and both distances 0, so the
// transfer keys cannot pass on values of an earlier pair. The lists are requeried before the index
// is cleared, and are enabled again if the table has rows.
void LocationsPanel::showNothing() {
    for (DropDown* list : {&firstName, &secondName, &firstId, &secondId}) {
        list->requery();
        list->setIndex(0);
        list->setEnabled(!locations_.isEmpty());
    }
    for (NumberBox* box : {&latitude1, &longitude1, &latitude2, &longitude2})
        box->setValue(Value());
    code1.setText({});
    code2.setText({});
    airDistanceBox.setText({});
    driveDistanceLabel.setCaption("Driving Distance:");
    airDistance_ = driveDistance_ = 0;
    checkHome();
}

// Makes a table row the first or second Point and brings everything that depends on it up to date.
// An empty table leads to showNothing(), and a row that does not exist becomes row 1.
void LocationsPanel::choose(int which, int row) {
    if (locations_.isEmpty())
        return showNothing();
    if (!locations_.has(row))
        row = 1;
    const Point chosen = point(which);
    // Both lists are set, whichever one was used, so that name and identifier keep pointing at the
    // same location.
    chosen.name.setIndex(row);
    chosen.identifier.setIndex(row);
    chosen.name.setEnabled(true);
    chosen.identifier.setEnabled(true);
    const Record location = locations_[row];
    chosen.latitude.setNumber(location[waypoints.latitude]);
    chosen.longitude.setNumber(location[waypoints.longitude]);
    // The code has to be in its box before showPairState() runs, because pairKey() reads the
    // boxes.
    chosen.code.setText(location[waypoints.code].trimmed());
    if (which == 1)
        checkHome();
    showPairState();
    calculate();
}

lib::Place LocationsPanel::placeOf(int which) const {
    const Point chosen = point(which);
    return {chosen.latitude.number(), chosen.longitude.number()};
}

QString LocationsPanel::placeTextOf(int which) const {
    return placeText(point(which).name.text(), placeOf(which));
}

QString LocationsPanel::pairKey() const {
    return code1.text().trimmed() + "-" + code2.text().trimmed();
}

// Gives for example "JFK-LAX [Miles]" with identifiers ticked, or the two full names otherwise.
// The road distance gets "(D) " in front of it from its key's handler.
QString LocationsPanel::memoryLabel() const {
    const QString pair = useIdentifiers.isChecked()
                             ? pairKey()
                             : firstName.text().trimmed() + "-" + secondName.text().trimmed();
    return pair + " [" + (inKilometres_() ? "Km" : "Miles") + "]";
}

void LocationsPanel::calculate() {
    // During restore() the first choose() gets here before the second Point is set. Unless both
    // lists have a row, the stored distances stay as they are.
    if (locations_.isEmpty() || firstName.index() < 1 || secondName.index() < 1)
        return;
    showPairCaption();
    double air = lib::greatCircleMiles(placeOf(1), placeOf(2));
    const std::optional<double> road = fetchRoadMiles(window_.context().desktop, window_.store(),
                                                      roadText(placeOf(1)), roadText(placeOf(2)));
    // Without a road distance from the service, the air distance times a fixed factor stands in,
    // and showDistances() marks it "Approx ". Both values are still miles here, so the factor must
    // be applied before the conversion below.
    double drive = road ? *road : air * roadPerAirMile;
    if (inKilometres_()) {
        air *= kilometresPerMile;
        drive *= kilometresPerMile;
    }
    airDistance_ = air;
    driveDistance_ = drive;
    showDistances(!road);
    // An open drive time window was given the old distance when it was opened. The click runs
    // openDriveTime(), which closes it and opens it again with the new values.
    if (window_.context().windows.isOpen(driveWindow))
        driveTime.click();
}

void LocationsPanel::showDistances(bool approximate) {
    airDistanceBox.setText(format_(airDistance_, 2));
    driveDistanceLabel.setCaption(QString(approximate ? "Approx " : "") +
                                  "Driving Dist: " + format_(driveDistance_, 0));
}

void LocationsPanel::showPairCaption() {
    // During the saved state the key reads "Saved...", and a new caption would wipe that out
    // early.
    if (!showingSaved_)
        savePairKey.setCaption("Save \"" + pairKey() + "\" to Saved Waypoint Pairs");
}

void LocationsPanel::showPairState() {
    // Without a second code the pair is incomplete, and during the saved state the key must not
    // change. In both cases caption and enabling are left alone.
    if (code2.text().trimmed().isEmpty() || showingSaved_)
        return;
    showPairCaption();
    savePairKey.setEnabled(!isPairSaved(window_.store(), pairKey()));
}

void LocationsPanel::savePair() {
    if (showingSaved_ || locations_.isEmpty())
        return;
    const QString key = pairKey();
    // The table is asked again at the moment of saving, so a pair stored since the key was enabled
    // is not added twice. In that case showPairState() below disables the key.
    if (!isPairSaved(window_.store(), key)) {
        // The distances are stored as shown, already converted, so the unit flag has to go with
        // them to make the numbers readable later.
        window_.store()[distancePairs].append({{distancePairs.key, key},
                                               {distancePairs.begin, placeTextOf(1)},
                                               {distancePairs.end, placeTextOf(2)},
                                               {distancePairs.airDistance, airDistance_},
                                               {distancePairs.driveDistance, driveDistance_},
                                               {distancePairs.inKilometres, inKilometres_()}});
        // The caption must be kept before it is overwritten, since endSavedState() puts it back.
        savedCaption_ = savePairKey.caption();
        savePairKey.setCaption("Saved...");
        savePairKey.setBackColor(savedBack);
        showingSaved_ = true;
        firstName.setFocus();
        if (onSaved)
            onSaved();
        return;
    }
    showPairState();
}

// Undoes what savePair() did to the key and does nothing if no save is being shown, so an extra
// call is harmless. The key stays disabled until showPairState() finds a pair that is not saved.
void LocationsPanel::endSavedState() {
    if (!showingSaved_)
        return;
    showingSaved_ = false;
    savePairKey.setBackColor(saveBack);
    savePairKey.setForeColor(Qt::white);
    savePairKey.setEnabled(false);
    savePairKey.setCaption(savedCaption_);
}

void LocationsPanel::showSavedPairs(bool hidden) {
    WindowRegistry& windows = window_.context().windows;
    // For a window that is already open the flag has no effect: it is just toggled.
    if (windows.isOpen(pairsWindow))
        return windows.toggle(pairsWindow);
    const QRect beside = window_.bounds();
    // The pairs window is given this window's top and the first column past its right side: left
    // 100 and width 400 give 500.
    windows.open(pairsModule, {beside.top(), beside.left() + beside.width(), hidden});
}

QString LocationsPanel::savedPairsTip() const {
    const Window* pairs = window_.context().windows.find(pairsWindow);
    if (!pairs)
        return "Open Saved Waypoint Pairs Window";
    // The wording follows the toggle in showSavedPairs(): a minimized window would be brought
    // back, an open one minimized.
    return pairs->state() == WindowState::Minimized ? "Activate Saved Waypoint Pairs Window"
                                                    : "Minimize Saved Waypoint Pairs Window";
}

void LocationsPanel::openDriveTime() {
    if (locations_.isEmpty())
        return;
    WindowRegistry& windows = window_.context().windows;
    // The values are passed on opening, so an earlier window is closed first to have the new one
    // start with the current pair.
    windows.close(driveWindow);
    windows.open("calcdrivetime", {driveDistance_, code1.text(), code2.text(), inKilometres_(),
                                   placeTextOf(1), placeTextOf(2)});
}

} // namespace nb::travel
