/*
 * Runs the window that compares two date-times. A change in either entry leads to recompute, which
 * fills difference_; the displays, the transfers, the running total and the time log all take
 * their figures from there. Swap, Add and Subtract write the entries with show, which runs no
 * change handler, and then call recompute once themselves. The minutes in difference_ carry no
 * sign, so code that needs a signed number has to look at isNegative as well.
 */
#include "time/datetime/date_time_window.h"

#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "time/calculator_link.h"
#include "time/log/code_dialog.h"
#include "time/log/logging.h"
#include "time/log/time_log_tables.h"
#include "time/log/time_log_window.h"

namespace nb::time {
namespace {

constexpr int dropFromCentre = 60;
const QColor negativeText{255, 60, 60};
const QColor negativeBack{0, 0, 0};
const QColor plainText{255, 255, 255};
const QColor plainBack{89, 89, 89};
const QColor green{0, 255, 0};
const QColor closedLogColor{45, 174, 244};

DateTimeNames firstNames() {
    return {.dateTitle = "Date 1",
            .timeTitle = "Time 1",
            .pickerCaption = "Select Begin Date",
            .text = "DT1",
            .hour = "hr1",
            .minute = "min1",
            .hourBox = "thr1",
            .minuteBox = "tmin1",
            .calendar = "Command2",
            .today = "Command7",
            .earlier = "Command27",
            .later = "Command28",
            .now = "Command4",
            .clear = "Command24",
            .tips = {"Click to Select Date 1 in calendar", "Set Date 1 to today's date",
                     "Decrease  Date 1 by one day", "Increase Date 1 by one day",
                     "Set Time 1 to the current time", "Clear Time 1", "Increase/Decrease Time 1 hours",
                     "Increase/Decrease Time 1 Minutes"}};
}

DateTimeNames secondNames() {
    return {.dateTitle = "Date 2",
            .timeTitle = "Time 2",
            .pickerCaption = "Select End Date",
            .text = "DT2",
            .hour = "hr2",
            .minute = "min2",
            .hourBox = "Thr2",
            .minuteBox = "Tmin2",
            .calendar = "Command6",
            .today = "Command8",
            .earlier = "d2down",
            .later = "d2up",
            .now = "Command5",
            .clear = "Command25",
            .tips = {"Click to Select Date 2 in Calendar", "Set Date 2 to today's date",
                     "Decrease  Date 2 by one day", "Increase  Date 2 by one day",
                     "Set time 2 to the current time", "Clear Time 2", "Increase/Decrease Time 2 hours",
                     "Increase/Decrease Time 2 minutes"}};
}

} // namespace

// The member order in the class matters: holdsFields_ comes before the entries that refer to it,
// and stored_ before the duration panel that is built on its object. The functions given to the
// total panel read difference_ when they are called, and the first one puts the sign back: 90
// minutes with isNegative set gives -90.
DateTimeWindow::DateTimeWindow(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored,
                               const Arguments& arguments)
    : ToolWindow(suite, "DateTime Difference Calculator"),
      stored_(stored),
      first_(*this, firstNames(), holdsFields_),
      second_(*this, secondNames(), holdsFields_),
      duration_(*this, *stored, DurationStyle::RollingIntoDays),
      total_(
          *this, duration_,
          {[this] { return difference_.isNegative ? -difference_.wholeMinutes : difference_.wholeMinutes; },
           [this] { return difference_.hoursMinutes; }}) {
    setName("DTCALC");
    setIcon(":/time/clock.svg");
    setFrame(Frame::None);
    // The key is left out of layout() as well, but its click handler still accepts a Follow number
    // as an argument.
    calculate_.setVisible(false);
    closeLog_.setVisible(false);
    for (Label* display : {&seconds_, &minutes_, &hoursMinutes_, &daysHoursMinutes_})
        display->setReadout(12);
    connect();
    connectTransfers();
    connectLog();
    addScriptMembers();
    layout().attachTo(*this);
    fitToContent();

    // Read once, so that the two entries start on the same minute and the first difference is 0.
    const QDateTime now = context().desktop.clock.now();
    // Once this window has shown a date-time, the others write theirs as it does.
    context().windows.useMinuteClock();
    first_.show(now);
    second_.show(now);
    // Needed because show runs no change handler; without it the displays would stay unfilled and
    // the log key would not be disabled for the zero difference.
    recompute();
    duration_.open();
    enableMoves();
    placeLeftOfMainWindow(*this, dropFromCentre);
    // The window starts hidden only when the first argument equals true.
    if (conversion::valueAt(arguments, 0) == Value(true))
        startHidden();
    // The time log does not outlast this window.
    onClose([this] { context().windows.close(timeLogName); });
}

LayoutItem DateTimeWindow::layout() {
    return Column{
        Row{first_.dateLayout(), first_.timeLayout(), Column{Stretch{}, swap_, Stretch{}},
            second_.dateLayout(), second_.timeLayout()},
        Row{Group{"Difference",
                  Column{
                      Form{{"sec", seconds_},
                           {"min", minutes_},
                           {"hhh:mm  A", hoursMinutes_},
                           {"dd:hh:mm", daysHoursMinutes_}},
                      Row{toCalculator_, toMemory_},
                      Row{logTime_, openLog_, closeLog_},
                  }},
            Group{"B  Duration", Column{duration_.entryLayout(), Row{add_, subtract_}, fromCalculator_}},
            Group{"Stored Times", duration_.listLayout()}, Group{"C  Running Total", total_.layout()}},
    };
}

void DateTimeWindow::connect() {
    first_.onChange([this] { recompute(); });
    second_.onChange([this] { recompute(); });
    // A number is cut to a whole one and taken as a Follow: 1 refreshes the fields of Time 1, 2
    // those of Time 2. Any other number only recomputes, as does an argument that is no number.
    calculate_.onClickWith([this](const Arguments& arguments) {
        const Value operation = conversion::valueAt(arguments, 0);
        recompute(operation.isNumber() ? static_cast<Follow>(static_cast<int>(operation.number()))
                                       : Follow::None);
    });
    swap_.onClick([this] { swap(); });
    add_.onClick([this] { add(); });
    subtract_.onClick([this] { subtract(); });
    // Given as a function, because the duration and the date-time it quotes change while the
    // window is open.
    add_.setToolTip([this] { return "Add " + duration_.text() + " to " + first_.text() + " to get Time 2"; });
    subtract_.setToolTip(
        [this] { return "Subtract " + duration_.text() + " from " + second_.text() + " to get Time 1"; });
    duration_.onChange([this] { enableMoves(); });
}

// Moving by a zero duration would only copy one date-time to the other, so Add and Subtract are
// off until B holds something.
void DateTimeWindow::enableMoves() {
    const bool isZero = duration_.duration().isZero();
    add_.setEnabled(!isZero);
    subtract_.setEnabled(!isZero);
}

void DateTimeWindow::addScriptMembers() {
    addProperty("ntimediffx", [this] { return static_cast<double>(difference_.wholeMinutes); });
    // The two entries share this flag. While it is true they ignore changes from their hour and
    // minute fields, which lets a script fill several fields without each one moving the
    // date-time. The day keys, Now and Clr still work.
    addProperty(
        "lnoupdate", [this] { return holdsFields_; }, [this](bool hold) { holdsFields_ = hold; });
    // Writing the property updates the entry's text and fields but not the difference, which keeps
    // its last value until the next recompute.
    addProperty(
        "Date1", [this] { return first_.value(); }, [this](const QDateTime& value) { first_.show(value); });
    addProperty(
        "Date2", [this] { return second_.value(); }, [this](const QDateTime& value) { second_.show(value); });
    // The fields follow the date-time, so that a day key keeps the time that was set from outside.
    addMethod("UpdateDateTime1", [this] { first_.show(first_.value()); });
    addMethod("UpdateDateTime2", [this] { second_.show(second_.value()); });
}

// The difference runs from Date 1 to Date 2, so it is negative when Date 2 is earlier: 10:00 to
// 09:30 of the same day is -1800 seconds, kept as 30 whole minutes with isNegative set.
void DateTimeWindow::recompute(Follow follow) {
    difference_ = differenceTexts(secondsBetween(first_.value(), second_.value()));
    seconds_.setCaption(difference_.seconds);
    minutes_.setCaption(difference_.minutes);
    hoursMinutes_.setCaption(difference_.hoursMinutes);
    daysHoursMinutes_.setCaption(difference_.daysHoursMinutes);
    colorDisplays();
    // An interval that rounds to 0 minutes, such as two equal date-times, cannot be logged.
    // logTimes relies on this state of the key.
    logTime_.setEnabled(difference_.wholeMinutes != 0);
    // Showing an entry its own value rewrites its text and fields. It must be show here: set would
    // run the change handler, which calls recompute again.
    if (follow == Follow::First)
        first_.show(first_.value());
    else if (follow == Follow::Second)
        second_.show(second_.value());
}

void DateTimeWindow::colorDisplays() {
    for (Label* display : {&seconds_, &minutes_, &hoursMinutes_, &daysHoursMinutes_}) {
        display->setColors(difference_.isNegative ? negativeBack : plainBack,
                           difference_.isNegative ? negativeText : plainText);
        display->paintExactColors();
    }
}

void DateTimeWindow::swap() {
    // This has to be a copy, since value() gives a reference to what the next line overwrites.
    const QDateTime first = first_.value();
    first_.show(second_.value());
    second_.show(first);
    recompute(Follow::First);
}

void DateTimeWindow::add() {
    // Date 1 stays and Date 2 moves: with 22:00 and a duration of 3 hours, Time 2 becomes 01:00 on
    // the following day.
    second_.show(shifted(first_.value(), duration_.duration().totalSeconds()));
    recompute(Follow::Second);
}

void DateTimeWindow::subtract() {
    // The mirror of add: Date 2 stays, and the negated duration gives Date 1.
    first_.show(shifted(second_.value(), -duration_.duration().totalSeconds()));
    recompute(Follow::First);
}

// The calculator and the memory

void DateTimeWindow::connectTransfers() {
    // The number passed on is the unsigned count of minutes; the sign appears only in the text
    // beside it.
    toCalculator_.onClick([this] {
        if (hasMainWindow(*this))
            toCalculator({static_cast<double>(difference_.wholeMinutes),
                          "TimeCalc[" + difference_.hoursMinutes + "]-> min ="});
    });
    // Worked out on request, because the difference changes and the main window may be there at
    // one time and not at another.
    toCalculator_.setToolTip([this] {
        if (!hasMainWindow(*this))
            return QString(
                "Transfer to Calc active cacl level.  Will transfer as minutes if not in time mode");
        return toCalculatorTip(*this, difference_.hoursMinutes, difference_.wholeMinutes, "minutes");
    });
    toMemory_.onClick([this] {
        if (hasMainWindow(*this))
            memory().add(static_cast<double>(difference_.wholeMinutes),
                         "Timecalc [" + difference_.daysHoursMinutes + "]");
    });
    toMemory_.setToolTip([this] {
        if (!hasMainWindow(*this))
            return QString("Transfer result to memory in minutes");
        return "Transfer result: " + lib::quotedRunOn(difference_.hoursMinutes) + "as " +
               lib::quotedRunOn(QString::number(difference_.wholeMinutes)) + "minutes to memory";
    });
    fromCalculator_.onClick([this] {
        // With no value from the calculator the duration stays as it is. Otherwise 135 minutes
        // become 2 hours and 15 minutes.
        if (const std::optional<qint64> minutes = minutesFromCalculator(*this))
            duration_.setClock(*minutes / 60, static_cast<int>(*minutes % 60));
    });
    explainTakingFromCalculator(*this, fromCalculator_);
}

// The time log

void DateTimeWindow::connectLog() {
    logTime_.onClick([this] { logTimes(); });
    openLog_.onClick([this] { openTimeLog(); });
    closeLog_.onClick([this] { context().windows.close(timeLogName); });
    // Listening to the registry, rather than acting in the X key's handler, resets the keys
    // however the log window was closed.
    keep(context().windows.closed.connect([this](Window& closed) {
        if (closed.isNamed(timeLogModule)) {
            openLog_.setBackColor(closedLogColor);
            closeLog_.setVisible(false);
        }
    }));
}

void DateTimeWindow::logTimes() {
    if (!logTime_.isEnabled())
        return;
    // The window's corner plus the key's offset within it, so the dialog is given the place of the
    // Log Times key.
    const std::vector<Value> place{left() + logTime_.left(), top() + logTime_.top()};
    auto& dialog = context().windows.createAs<CodeDialog>(CodeDialog::moduleName, Arguments(place));
    // Any result other than an object means that nothing is logged.
    if (!dialog.runModal().isObject())
        return;
    logInterval(store(), {.begin = first_.value(),
                          .end = second_.value(),
                          .minutes = difference_.wholeMinutes,
                          .hoursMinutes = difference_.hoursMinutes,
                          .code = dialog.code(),
                          .purpose = dialog.purpose()});
    // The new entry is already stored at this point, so an open log window picks it up on reload;
    // a closed one needs nothing.
    if (auto* log = context().windows.find<TimeLogWindow>(timeLogName);
        log && !store()[timeLogTable].isEmpty())
        log->reload();
}

void DateTimeWindow::openTimeLog() {
    // An open log is brought forward instead of being opened a second time.
    if (Window* log = context().windows.find(timeLogName)) {
        log->bringToFront();
        return;
    }
    openLog_.setBackColor(green);
    context().windows.open(timeLogModule);
    // The registry is asked again, so that the X key appears only if the log window really is
    // open.
    closeLog_.setVisible(context().windows.isOpen(timeLogName));
}

} // namespace nb::time
