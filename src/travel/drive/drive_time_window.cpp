/*
 * Shows how long a drive takes at the chosen speed and at one step either side of it. The
 * constructor reads the arguments, fixes the unit, lays out the controls and converts the stored
 * speed before binding the spinners to their settings. From then on a change in either spinner
 * runs calculate, which gets a table from driveTable and writes it into the labels. The unit is
 * settled once, at construction, and the range, captions, stored speed and table all follow it.
 */
#include "travel/drive/drive_time_window.h"

#include "platform/core/rounding.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "travel/arguments.h"
#include "travel/data/distance_tables.h"
#include "travel/drive/drive_time.h"

namespace nb::travel {
namespace {

constexpr double hoursStep = 0.5;
constexpr double speedStep = 5;
constexpr double fastestMiles = 95;
constexpr double fastestKilometres = 200;
constexpr double usualSpeed = 65;
constexpr double usualHours = 8;
constexpr int timeDigits = 30;

// The positions of the arguments the window is opened with, so the order here is part of the
// contract with callers.
enum Argument { DistanceArg, StartArg, DestinationArg, UnitArg, BeginArg, EndArg };

// Anything but text counts as an empty string, so an argument of another type does no harm to the
// captions.
QString textOf(const Value& value) {
    return value.isText() ? value.text() : QString();
}

} // namespace

DriveTimeWindow::DriveTimeWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Calculate Driving Time") {
    setName("DriveTime");
    setFrame(Frame::NoMaximize);
    setIcon(":/travel/plane.svg");
    setAlwaysOnTop(true);
    addVariable("ndrivedistance", distance_);
    addVariable("cstart", start_);
    addVariable("cdestination", destination_);
    addVariable("lkph", inKilometres_);
    addVariable("begin_loc", beginPlace_);
    addVariable("end_loc", endPlace_);
    addMethod("CalcThreeTripTimes()", [this] { calculate(); });
    // Gives scripts the time for a speed of their choice, with this window's distance and hours;
    // the spinners and the table stay as they are.
    addMethod("CalculateTripTime(speed)", [this](double speed) {
        return tripTimeText(distance_, speed, hoursPerDay_.number() > 0 ? hoursPerDay_.number() : usualHours);
    });

    const Value distance = argumentAt(arguments, DistanceArg);
    distance_ = distance.isNumber() ? distance.number() : 0;
    start_ = textOf(argumentAt(arguments, StartArg)).trimmed();
    destination_ = textOf(argumentAt(arguments, DestinationArg)).trimmed();
    beginPlace_ = textOf(argumentAt(arguments, BeginArg));
    endPlace_ = textOf(argumentAt(arguments, EndArg));
    // Must come before layOut and settleSpeed, which both read inKilometres_: one for the range,
    // mask and captions, the other for the conversion.
    takeUnit(argumentAt(arguments, UnitArg));
    layOut();
    settleSpeed();
    showTripLine();

    hoursPerDay_.bind(hoursPerDay);
    // Bound after settleSpeed, so that the setting behind the spinner already holds a speed in
    // this window's unit.
    speed_.bind(driveSpeed);
    hoursPerDay_.onChange([this] { calculate(); });
    speed_.onChange([this] {
        // The unit is stored along with the speed; without it the next window to open could take a
        // km/h figure for mph.
        store().set(driveSpeedInKilometres, inKilometres_);
        calculate();
    });
    showRoute_.onClick([this] { context().routines.call("ShowRouteInMILES", {beginPlace_, endPlace_}); });
    // Fills the table for the first time, without relying on the change handlers set above.
    calculate();
    onOpen([this] { center(); });
}

void DriveTimeWindow::takeUnit(const Value& unit) {
    // A flag says directly whether the unit is kilometres. A number means kilometres when it is 1,
    // and whatever else arrives means miles. The Units control of the distance window counts
    // differently: 2 is kilometres there and 1 is miles.
    if (unit.isFlag()) {
        inKilometres_ = unit.flag();
        // The distance window's unit follows the one it handed over.
        if (Window* distance = context().windows.find("oAptDist"))
            distance->control("Units").setMember("Value", inKilometres_ ? 2 : 1);
    } else {
        inKilometres_ = unit.isNumber() && unit.number() == 1;
    }
}

void DriveTimeWindow::layOut() {
    hoursPerDay_.setIncrement(hoursStep);
    speed_.setIncrement(speedStep);
    if (inKilometres_) {
        // The spinner is declared for miles, with a top of 95 and a two-digit mask, so kilometres
        // need both the wider range and a third digit.
        speed_.setRange(speedStep, fastestKilometres);
        speed_.setMask("999");
    } else {
        speed_.setRange(speedStep, fastestMiles);
    }
    speedLabel_.setCaption(inKilometres_ ? "Average Driving Speed (kph)" : "Average Driving Speed (mph)");
    perDayHeading_.setCaption(inKilometres_ ? "km/day" : "Mi/day");
    tripLine_.setBold(true);
    // The line names the two places as the user typed them.
    tripLine_.setElided(2);
    for (Label* heading : {&speedHeading_, &timeHeading_, &perDayHeading_, &lastDayHeading_})
        heading->setBold(true);
    for (Label* time : {&time1_, &time2_, &time3_})
        time->setWidthInDigits(timeDigits);
    for (Label* number :
         {&speed1_, &speed2_, &speed3_, &perDay1_, &perDay2_, &perDay3_, &lastDay1_, &lastDay2_, &lastDay3_})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Column{
        Form{{"Hours Driven Each Trip Day     (excluding stops)", Row{hoursPerDay_, Stretch{}}},
             {speedLabel_, Row{speed_, Stretch{}}}},
        tripLine_,
        Grid{{speedHeading_, timeHeading_, perDayHeading_, lastDayHeading_},
             {speed1_, time1_, perDay1_, lastDay1_},
             {speed2_, time2_, perDay2_, lastDay2_},
             {speed3_, time3_, perDay3_, lastDay3_}},
        Row{Stretch{}, showRoute_},
    }
        .attachTo(*this);
    fitToContent();
}

void DriveTimeWindow::settleSpeed() {
    Store& settings = store();
    // A stored speed of 0 or less counts as not chosen yet, and 65 takes its place in the stored
    // unit before any conversion.
    const double stored = settings.get(driveSpeed);
    const double speed =
        speedInUnit({stored > 0 ? stored : usualSpeed, settings.get(driveSpeedInKilometres)}, inKilometres_);
    // Speed and unit are written back together, because speedInUnit can only interpret the number
    // correctly with the unit it belongs to.
    settings.set(driveSpeed, speed);
    settings.set(driveSpeedInKilometres, inKilometres_);
}

void DriveTimeWindow::showTripLine() {
    tripLine_.setCaption("Drive Time Btwn: \"" + start_ + "\" and \"" + destination_ + "\"  [Dist: " +
                         QString::number(roundTo(distance_)) + (inKilometres_ ? " KM" : " Miles") + "]");
}

void DriveTimeWindow::calculate() {
    // driveTable returns an empty table for a speed or hours of 0, so the usual 65 and 8 stand in
    // when a spinner holds no positive number.
    const double speed = speed_.number() > 0 ? speed_.number() : usualSpeed;
    const double hours = hoursPerDay_.number() > 0 ? hoursPerDay_.number() : usualHours;
    const DriveTable table = driveTable(distance_, speed, hours, inKilometres_);
    // RowLabels holds references, so the captions set below land on the window's own labels. The
    // rows must stay in the order of DriveTable: chosen, faster, slower.
    const RowLabels rows[] = {{speed1_, time1_, perDay1_, lastDay1_},
                              {speed2_, time2_, perDay2_, lastDay2_},
                              {speed3_, time3_, perDay3_, lastDay3_}};
    for (size_t index = 0; index < 3; ++index) {
        const std::optional<DriveRow>& row = table.rows[index];
        // A row without a value blanks its labels, which also clears figures left from an earlier
        // calculation.
        rows[index].speed.setCaption(row ? QString::number(row->speed) : QString());
        rows[index].tripTime.setCaption(row ? row->tripTime : QString());
        rows[index].perDay.setCaption(row ? row->perDay : QString());
        rows[index].lastDay.setCaption(row ? row->lastDay : QString());
    }
    lastDayHeading_.setCaption(table.isDayTrip ? "Day Trip" : "Last Day");
}

} // namespace nb::travel
