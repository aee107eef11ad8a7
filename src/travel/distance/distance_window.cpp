/*
 * Ties two airport choosers, a saved-locations panel and a degree converter into one window and
 * keeps the airport distance and its pair key up to date. Choosing an airport or changing the unit
 * or comma setting leads to a new distance, then to a fresh look at whether the pair is already
 * saved. Saving a pair puts the key into a short "saved" state that a timer ends, and the
 * locations panel shares that timer. Choices are restored on construction and stored on closing,
 * so the handlers must be connected before the restore.
 */
#include "travel/distance/distance_window.h"

#include "calc/names.h"
#include "lib/math/geography.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "travel/drive/drive_time_window.h"
#include "travel/flight/flight_time_window.h"
#include "travel/pairs/pairs_window.h"
#include "travel/web/road_distance.h"

namespace nb::travel {
namespace {

constexpr int listDigits = 44;
constexpr int distanceDigits = 18;
constexpr int besideOverlap = 50;
constexpr int belowCalculatorTop = 20;

const QColor savedBack{255, 0, 255};
const QColor saveBack{0, 0, 255};

const AirportEndNames firstNames{"Combo1",   "Label3",     "Text2",    "Text5",
                                 "Command2", "SrchLabel1", "Command4", "Command10"};
const AirportEndNames secondNames{"Combo2",   "Label4",     "Text3",    "Text6",
                                  "Command1", "SrchLabel2", "Command3", "Command9"};

LayoutItem locationsLayout(LocationsPanel& p) {
    const auto pointRow = [](const char* label, DropDown& name, DropDown& id, NumberBox& latitude,
                             NumberBox& longitude, TextBox& code) {
        return Row{label, Grow{name}, id, "Lattitude:", latitude, "Longitude:", longitude, "3 Let ID:", code};
    };
    return Group{
        "Saved Locations",
        Column{
            pointRow("Point 1:", p.firstName, p.firstId, p.latitude1, p.longitude1, p.code1),
            pointRow("Point 2:", p.secondName, p.secondId, p.latitude2, p.longitude2, p.code2),
            Row{"Distance", p.airDistanceBox, "(Air)", p.airToCalc, p.airToMemory, Space{},
                p.driveDistanceLabel, Stretch{}, p.driveToCalc, p.driveToMemory},
            Row{p.useIdentifiers, Stretch{}, p.savePairKey, p.showSaved, p.closeSaved, p.calculateKey},
            Row{p.showRoute, p.driveTime, p.enterLocation, Stretch{}, p.deleteKey, p.home, p.goHomeKey,
                p.sortById, p.sortByName},
        }};
}

// Writes a place as "latitude,longitude" with four decimals, such as "33.9425,-118.4081", for the
// road lookup.
QString coordinatesText(lib::Place place) {
    return fixedText(place.latitude, 4).trimmed() + "," + fixedText(place.longitude, 4).trimmed();
}

} // namespace

// The callbacks given to locations_ read units_ and commas_, which are declared after it and so
// are not yet built when it is. They may be called only once all members exist, not from the
// panel's own constructor.
DistanceWindow::DistanceWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Distance Calculator"),
      first_(*this, firstNames, store()[worldAirports], worldAirports),
      second_(*this, secondNames, store()[secondWorldAirports], secondWorldAirports),
      locations_(
          *this, [this] { return inKilometres(); },
          [this](double distance, int decimals) { return distanceText(distance, decimals); }),
      converter_(*this) {
    setName("DISTCALC");
    setFrame(Frame::NoMaximize);
    setIcon(":/travel/plane.svg");
    addVariable("nairdistance", airDistance_);
    addVariable("ccpts", pairKey_);
    addProperty("lsaveaptpair", [this] { return showingSaved_; });
    addProperty("nmatches1", [this] { return first_.search().count(); });
    addProperty("nmatchndx1", [this] { return first_.search().position(); });
    addProperty("nmatches2", [this] { return second_.search().count(); });
    addProperty("nmatchndx2", [this] { return second_.search().position(); });
    // The lambdas copy the pointer, not the value, so scripts and other windows read and write the
    // members themselves.
    for (auto [name, kept] : {std::pair{"nsaveacft", &flightAircraft_},
                              {"ndsavewnd", &flightWindDirection_},
                              {"nsavewnd", &flightWindSpeed_}})
        addProperty(
            name, [kept] { return *kept; }, [kept](const Value& value) { *kept = value; });
    addMethod("cGetUnits()", [this] { return unitsText(); });
    addMethod("CalcDistance()", [this] { calculateDistance(); });
    addMethod("GetCityPairToSave()", [this] { showPairState(); });
    locations_.describe(*this);
    // The order matters: connectKeys comes before restore so that the rows chosen there reach
    // airportChosen, which fills the distance and the pair key.
    layOut();
    connectKeys();
    restore();
    // Only a first argument that is a flag and true starts the window hidden; a missing one or one
    // of another kind is ignored.
    if (!arguments.empty() && arguments.front().isFlag() && arguments.front().flag()) {
        startHidden();
        setState(WindowState::Minimized);
    }
    onOpen([this] { placeBesideCalculator(); });
    onClose([this] { saveOnClose(); });
}

void DistanceWindow::layOut() {
    for (AirportEnd* end : {&first_, &second_}) {
        end->list.setWidthInDigits(listDigits);
        end->list.showAllColumns();
        end->cityBox.setWidthInDigits(16);
        end->codeBox.setWidthInDigits(5);
        end->clearCity.setCompact();
        end->clearCode.setCompact();
        end->sequence.setQuiet();
    }
    distance_.setResultLook();
    distance_.setWidthInDigits(distanceDigits);
    alreadySaved_.setVisible(false);
    second_.matchKey.setToolTip("Get Next Matching Airport");

    const auto endLayout = [](AirportEnd& end, const char* codeLabel) {
        return Column{
            Row{"City Search:", end.cityBox, end.clearCity, Space{}, codeLabel, end.codeBox, end.clearCode,
                Stretch{}, end.sequence, end.matchKey},
            Grow{end.list},
            end.description,
        };
    };
    DegreeConverter& cv = converter_;
    Column{
        Group{"Airport to Airport",
              Column{
                  endLayout(first_, "ICAO Code 1:"),
                  Rule{},
                  endLayout(second_, "ICAO Code 2:"),
                  Row{"Air Distance:", distance_, toCalc_, toMem_, Stretch{}, alreadySaved_, savePair_},
                  Row{Stretch{}, flightTime_},
              }},
        locationsLayout(locations_),
        Group{"Convert deg.mm.ss to/from degrees in decimal format",
              Row{Form{{"Lattitude in dd.mm.ss:",
                        Row{cv.latitudeDegrees, cv.latitudeMinutes, cv.latitudeSeconds, cv.latitudeSide_}},
                       {"Longitude in ddd.mm.ss:", Row{cv.longitudeDegrees, cv.longitudeMinutes,
                                                       cv.longitudeSeconds, cv.longitudeSide_}}},
                  Column{cv.toDecimalKey, cv.toDegreesKey}, Column{cv.latitude, cv.longitude},
                  Column{cv.firstPointKey, cv.secondPointKey}, Stretch{}}},
        Row{"Show distances in: ", units_, Space{}, commas_, Stretch{}},
    }
        .attachTo(*this);
    fitToContent();
}

void DistanceWindow::connectKeys() {
    units_.bind(distanceUnit);
    commas_.bind(distanceCommas);
    for (AirportEnd* end : {&first_, &second_})
        end->onChoice([this] { airportChosen(); });
    // Both settings affect the airport distance and the panel's distances, which share
    // distanceText, so both are worked out again.
    for (Input* setting : std::initializer_list<Input*>{&units_, &commas_})
        setting->onChange([this] {
            airportChosen();
            locations_.calculate();
        });

    // The lambda reads the distance and the pair key at the moment of the click, so it needs no
    // new connection when the airports change.
    toCalc_.onClick([this] { toCalculator({airDistance_, "Air Dist[" + pairKey_ + "] ="}); });
    toMem_.onClick([this] {
        if (context().windows.find(calc::mainWindowName))
            toMemory({{airDistance_, pairKey_ + " [" + (inKilometres() ? "Km" : "Miles") + "]"}});
    });
    savePair_.onClick([this] { savePair(); });
    flightTime_.onClick([this] { showFlightTime(); });
    // Built from the key's current caption: "Save KLAX-KJFK" gives "Save KLAX-KJFK to Saved Wpt
    // Pairs".
    savePair_.setToolTip([this] { return savePair_.caption().trimmed() + " to Saved Wpt Pairs"; });
    savedTimer_.onTick([this] { endSavedStates(); });
    connectPointKeys();
    // A saved location pair starts the same timer as a saved airport pair, which is why the tick
    // handler has to end both states.
    locations_.onSaved = [this] { savedTimer_.start(); };
}

void DistanceWindow::connectPointKeys() {
    const struct {
        Key& key;
        const char* name;
        NumberBox& latitude;
        NumberBox& longitude;
    } points[] = {{converter_.firstPointKey, "Point 1", locations_.latitude1, locations_.longitude1},
                  {converter_.secondPointKey, "Point 2", locations_.latitude2, locations_.longitude2}};
    for (const auto& point : points) {
        // The captures bind to the panel's number boxes, which live as long as the window, and not
        // to the array element, which is gone when this function returns. Inside the lambda,
        // "point" is the latitude box. The coordinates are read when the key is clicked.
        point.key.onClick([this, &point = point.latitude, &longitude = point.longitude] {
            converter_.takePoint(point.number(), longitude.number());
        });
        point.key.setToolTip([name = QString(point.name), &latitude = point.latitude,
                              &longitude = point.longitude] {
            return "Click to tranfer " + name + " Coordinates: " + fixedText(latitude.number(), 3) + ", " +
                   fixedText(longitude.number(), 3) + " to lat/long decimal and automatically convert";
        });
    }
}

void DistanceWindow::restore() {
    // Row 1 at both ends gives a valid pair even when nothing remembered is used below.
    first_.choose(1);
    second_.choose(1);
    locations_.useIdentifiers.setChecked(store().get(labelsByIdentifier));
    locations_.restore(store().get(firstPointRow), store().get(secondPointRow), store().get(homeLocation));
    // The remembered airports come back with the saved locations they were chosen beside.
    if (!store()[waypoints].isEmpty()) {
        // A remembered row that no longer exists falls back to row 1 inside choose.
        first_.choose(store().get(firstAirportRow));
        second_.choose(store().get(secondAirportRow));
    }
    converter_.setSides(store().get(latitudeSide), store().get(longitudeSide));
}

// Airports and points are kept as row numbers rather than codes, so they mean the same choice only
// while the tables keep their order.
void DistanceWindow::saveOnClose() {
    store().set(labelsByIdentifier, locations_.usesIdentifiers());
    store().set(firstPointRow, locations_.firstRow());
    store().set(secondPointRow, locations_.secondRow());
    store().set(firstAirportRow, first_.row());
    store().set(secondAirportRow, second_.row());
    store().set(latitudeSide, converter_.latitudeSide());
    store().set(longitudeSide, converter_.longitudeSide());
    for (const char* opened : {SavedPairsWindow::published, FlightTimeWindow::published,
                               DriveTimeWindow::published, "oNewWaypointx"})
        context().windows.close(opened);
}

void DistanceWindow::placeBesideCalculator() {
    Window* calculator = context().windows.find(calc::mainWindowName);
    if (!calculator)
        return;
    const QRect main = calculator->bounds();
    // Places the window to the left of the calculator with a small overlap. With the calculator's
    // left edge at 800 and this window 600 wide, it moves to 800 - 600 + 50 = 250, so its right
    // edge lies at 850.
    moveTo(main.left() - bounds().width() + besideOverlap, main.top() + belowCalculatorTop);
}

void DistanceWindow::pairsChanged() {
    locations_.checkPair();
    showPairState();
}

// Relies on entering a code to run its search at once, since the match counts are read straight
// afterwards. Both codes are entered before either is judged, so one that is found stays chosen
// even when the other fails.
bool DistanceWindow::chooseAirports(const QString& firstCode, const QString& secondCode) {
    first_.codeBox.enter(firstCode.toUpper());
    second_.codeBox.enter(secondCode.toUpper());
    return first_.search().count() > 0 && second_.search().count() > 0;
}

QString DistanceWindow::airportSentence() const {
    return "Air Distance: " + lib::quoted(first_.codeBox.text()) + " to " +
           lib::quoted(second_.codeBox.text()) + " is " + distance_.text();
}

QString DistanceWindow::unitsText() const {
    return inKilometres() ? " Km" : " Miles";
}

QString DistanceWindow::distanceText(double distance, int decimals) const {
    return (commas_.isChecked() ? groupedText(distance, decimals) : fixedText(distance, decimals).trimmed()) +
           unitsText();
}

void DistanceWindow::airportChosen() {
    calculateDistance();
    showPairState();
}

// The library gives miles, and airDistance_ keeps the result in the unit shown, unrounded, while
// the box holds the rounded text. Code that reads airDistance_ must therefore check inKilometres
// as well.
void DistanceWindow::calculateDistance() {
    double distance = lib::greatCircleMiles(first_.place(), second_.place());
    if (inKilometres())
        distance *= kilometresPerMile;
    distance_.setText(distanceText(distance));
    airDistance_ = distance;
    // An open flight-time window is refreshed through its key. This has to come last, because
    // showFlightTime reads both the number and the text set above.
    if (context().windows.isOpen(FlightTimeWindow::published))
        flightTime_.click();
}

// The values are passed by position, so their order must match what FlightTimeWindow expects. An
// open window only gets the new pair; a newly opened one also gets the aircraft and wind kept from
// last time.
void DistanceWindow::showFlightTime() {
    const std::vector<Value> pair{airDistance_, first_.list.text(), second_.list.text(), distance_.text(),
                                  inKilometres()};
    if (auto* open = context().windows.find<FlightTimeWindow>(FlightTimeWindow::published))
        return open->update(pair[0], pair[1], pair[2], pair[3], pair[4]);
    std::vector<Value> arguments = pair;
    arguments.insert(arguments.end(), {flightAircraft_, flightWindDirection_, flightWindSpeed_});
    context().windows.open(FlightTimeWindow::module, arguments);
}

void DistanceWindow::showPairState() {
    // The key depends on the order of the ends: KLAX-KJFK and KJFK-KLAX are different texts. It is
    // renewed even during the "saved" state, while the caption waits for endSavedState to call
    // this method again.
    pairKey_ = first_.code() + "-" + second_.code();
    if (showingSaved_)
        return;
    savePair_.setCaption("Save " + pairKey_);
    const bool saved = isPairSaved(store(), pairKey_);
    savePair_.setEnabled(!saved);
    alreadySaved_.setVisible(saved);
}

void DistanceWindow::savePair() {
    // A pair is kept once, also when the key is pressed again while it shows that it saved.
    if (showingSaved_ || isPairSaved(store(), pairKey_))
        return;
    const std::optional<double> road = fetchRoadMiles(
        context().desktop, store(), coordinatesText(first_.place()), coordinatesText(second_.place()));
    // Road miles are converted when kilometres are shown. The fallback estimate needs no
    // conversion, as airDistance_ is already in the shown unit and is only multiplied by a ratio.
    // Both distances in the record thus share the unit that its inKilometres field states.
    const double drive =
        road ? *road * (inKilometres() ? kilometresPerMile : 1) : airDistance_ * roadPerAirMile;
    store()[distancePairs].append({{distancePairs.key, pairKey_},
                                   {distancePairs.airDistance, airDistance_},
                                   {distancePairs.driveDistance, drive},
                                   {distancePairs.inKilometres, inKilometres()}});
    savePair_.setCaption("Saved to Waypt Pairs");
    savePair_.setBackColor(savedBack);
    // From here until the timer fires, showPairState leaves the key's caption alone and further
    // presses save nothing.
    showingSaved_ = true;
    savedTimer_.start();
}

void DistanceWindow::endSavedStates() {
    // The location pair's state ends first.
    locations_.endSavedState();
    // The tick may come from a location pair alone, and then the airport key has no state to end.
    if (showingSaved_)
        endSavedState();
}

void DistanceWindow::endSavedState() {
    // The flag has to be cleared first, since showPairState returns early while it is set. That
    // call then disables the key and shows the "already saved" label if the current pair is
    // stored, or leaves the key ready for a pair chosen in the meantime.
    showingSaved_ = false;
    savePair_.setCaption("Save " + pairKey_);
    savePair_.setBackColor(saveBack);
    savePair_.setForeColor(Qt::white);
    showPairState();
}

} // namespace nb::travel
