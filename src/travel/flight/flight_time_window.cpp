/*
 * Shows the flight time for a distance, an aircraft type and an average wind. The constructor
 * connects the controls, passes the arguments to update and then restores earlier choices. Later
 * changes go through showSpeed or showWindLabel, which refresh a caption and end in calculate, or
 * go straight to calculate. The distance is held in miles whatever unit is displayed, so the unit
 * affects input and captions but not the calculation. On closing, the choices go back to the
 * distance window if it is open.
 */
#include "travel/flight/flight_time_window.h"

#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "travel/arguments.h"
#include "travel/data/distance_tables.h"
#include "travel/flight/flight_time.h"

namespace nb::travel {
namespace {

// Used when the distance argument is not a number; like a given distance, it is then read in the
// unit of the kilometres argument.
constexpr double unknownDistance = 500;
constexpr int windStep = 5;
constexpr int besideOverlap = 50;
constexpr int belowDistanceTop = 70;
constexpr const char* distanceWindow = "oAptDist";

// The positions of the opening arguments. The first five are the ones update takes, in the same
// order.
enum Argument { DistanceArg, FromArg, ToArg, TextArg, KilometresArg, AircraftArg, DirectionArg, WindArg };

bool isGiven(const Value& value) {
    return value.isText();
}

} // namespace

FlightTimeWindow::FlightTimeWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Flight Time") {
    setName("FlightTime");
    setFrame(Frame::NoMaximize);
    setIcon(":/travel/plane.svg");
    addVariable("ndistance", miles_);
    addVariable("lkph", inKilometres_);
    addMethod("UpdateParameters(distance, from, to, text, kilometres)",
              [this](const Value& distance, const Value& from, const Value& to, const Value& text,
                     const Value& kilometres) { update(distance, from, to, text, kilometres); });
    layOut();

    Table& types = store()[aircraftSpeeds];
    // The list reads the table on demand, and its row number is also the table's row number;
    // speed() relies on that.
    aircraft_.setSource({[&types] { return types.count(); },
                         [&types](int row) { return types[row][aircraftSpeeds.aircraft]; }});
    aircraft_.onChange([this] { showSpeed(); });
    windDirection_.onChange([this] { showWindLabel(); });
    windVelocity_.onChange([this] { calculate(); });
    zero_.onClick([this] {
        windVelocity_.setNumber(0);
        calculate();
    });

    // Sets the distance and unit before restoreChoices, whose closing showSpeed needs both to show
    // the final aircraft's figures.
    update(argumentAt(arguments, DistanceArg), argumentAt(arguments, FromArg), argumentAt(arguments, ToArg),
           argumentAt(arguments, TextArg), argumentAt(arguments, KilometresArg));
    restoreChoices(arguments);
    onOpen([this] {
        if (Window* distance = context().windows.find(distanceWindow)) {
            const QRect beside = distance->bounds();
            // Places this window at the right edge of the distance window, overlapping it by 50.
            // Beside a window at left 100 and top 80 with a width of 400, it opens at 450, 150.
            moveTo(beside.left() + beside.width() - besideOverlap, beside.top() + belowDistanceTop);
        } else {
            center();
        }
    });
    onClose([this] { handBackOnClose(); });
}

void FlightTimeWindow::layOut() {
    windVelocity_.setIncrement(windStep);
    flightTime_.setHeading();
    for (Label* label : {&windSpread_, &withoutWind_, &windEffect_, &approach_})
        label->setQuiet();
    Column{
        Row{"Aircraft", Grow{aircraft_}, speed_},
        Row{windDirection_, Stretch{}},
        Row{windLabel_, windVelocity_, "Knots", Stretch{}, zero_},
        Rule{},
        Row{flightTime_, Stretch{}, distance_},
        Row{withoutWind_, Stretch{}, windEffect_, Stretch{}, windSpread_},
        approach_,
    }
        .attachTo(*this);
    fitToContent();
}

void FlightTimeWindow::update(const Value& distance, const Value& from, const Value& to,
                              const Value& distanceText, const Value& inKilometres) {
    // Anything but a flag that is set means miles.
    inKilometres_ = inKilometres.isFlag() && inKilometres.flag();
    miles_ = distance.isNumber() ? distance.number() : unknownDistance;
    // Converts once, on arrival: 800 km is stored as 497.1 miles.
    if (inKilometres_)
        miles_ *= exactMilesPerKilometre;
    // The captions change only when all three texts are given; otherwise the earlier ones stay,
    // even though the distance has been replaced.
    if (isGiven(from) && isGiven(to) && isGiven(distanceText)) {
        setCaption("Flight time: " + from.text() + " to " + to.text() + " || T/O-TD");
        distance_.setCaption("Air Dist = " + distanceText.text());
    }
    showSpeed();
}

void FlightTimeWindow::restoreChoices(const Arguments& arguments) {
    const Value row = argumentAt(arguments, AircraftArg);
    // The aircraft row decides whether there is anything to restore. Without it the direction and
    // wind arguments are ignored and the controls keep their values.
    if (row.isNumber()) {
        aircraft_.setIndex(static_cast<int>(row.number()));
        // Only the number 2 restores a tailwind; a missing or different value gives a headwind.
        windDirection_.setChosen(argumentAt(arguments, DirectionArg).isNumber() &&
                                         argumentAt(arguments, DirectionArg).number() == 2
                                     ? 2
                                     : 1);
        const Value wind = argumentAt(arguments, WindArg);
        windVelocity_.setNumber(wind.isNumber() ? wind.number() : 0);
    }
    // A restored row may lie outside the present table, so such a choice falls back to the first
    // aircraft.
    if (aircraft_.index() < 1 || aircraft_.index() > aircraft_.count())
        aircraft_.setIndex(1);
    showWindLabel();
    showSpeed();
}

double FlightTimeWindow::speed() const {
    Table& types = store()[aircraftSpeeds];
    // 0 stands for no aircraft, which calculate takes as a reason to do nothing.
    return types.has(aircraft_.index()) ? double(types[aircraft_.index()][aircraftSpeeds.speed]) : 0;
}

void FlightTimeWindow::showSpeed() {
    // Rounded for display alone; calculate reads speed() again in miles. An aircraft of 500 mph
    // shows as 805 kph.
    const double shown = roundTo(inKilometres_ ? speed() / exactMilesPerKilometre : speed());
    speed_.setCaption(QString("%1").arg(static_cast<int>(shown), 3) + (inKilometres_ ? " kph" : " mph"));
    calculate();
}

void FlightTimeWindow::showWindLabel() {
    windLabel_.setCaption(QString("Avg ") + (windDirection_.chosen() == 2 ? "TW" : "HW") + " Component");
    calculate();
}

void FlightTimeWindow::calculate() {
    // flightTimes divides by the speed. The labels keep their last figures when there is no speed
    // to work with.
    if (speed() <= 0)
        return;
    const FlightTimes times = flightTimes(miles_, speed(), windVelocity_.number(),
                                          windDirection_.chosen() == 2 ? Wind::Tailwind : Wind::Headwind);
    flightTime_.setCaption(hoursAndMinutesText(times.withWind));
    windSpread_.setCaption("HW/TW Diff: " + shortHoursText(times.windSpread));
    withoutWind_.setCaption("No Wind: " + shortHoursText(times.withoutWind));
    windEffect_.setCaption("No Wind Diff: " + shortHoursText(times.windEffect, true));
}

void FlightTimeWindow::handBackOnClose() {
    // Looked up again at closing time, since the distance window may have been closed in the
    // meantime.
    Window* distance = context().windows.find(distanceWindow);
    if (!distance)
        return;
    distance->setMember("nsaveacft", aircraft_.index());
    // Goes back as the option's number, where 2 is a tailwind, the same form that restoreChoices
    // reads.
    distance->setMember("ndsavewnd", windDirection_.chosen());
    distance->setMember("nsavewnd", windVelocity_.number());
}

} // namespace nb::travel
