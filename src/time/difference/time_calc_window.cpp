/*
 * Joins two time entries, a duration panel, a running total and an alarm panel in one window and
 * keeps them in step through change handlers. A changed time leads to timesChanged(), which
 * recomputes the difference A; a changed duration leads to durationChanged(), which enables or
 * disables Add and Subtract. Both, like a changed total, end by updating the alarm panel, which
 * reads the figures back through the callbacks given to it in the constructor. Scripts reach the
 * same state through two properties and moveByMinutes().
 */
#include "time/difference/time_calc_window.h"

#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "time/calculator_link.h"
#include "time/names.h"

namespace nb::time {
namespace {

constexpr int dropFromCentre = 60;
const QColor green{0, 255, 0};
const QColor keyGrey{240, 240, 240};

} // namespace

// The stored durations must not be null, since they are dereferenced here; stored_ shares their
// ownership for as long as the window lives. The alarm panel's callbacks capture the window and
// read its other members, which works because alarm_ is declared last and so is built after them
// and destroyed before them.
TimeCalcWindow::TimeCalcWindow(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored,
                               const Arguments& arguments)
    : ToolWindow(suite, "Time Difference Calculator"),
      stored_(stored),
      duration_(*this, *stored),
      alarm_(*this,
             {.seconds = [this](CountdownSource source) -> qint64 {
                  switch (source) {
                  case CountdownSource::Difference: return 60LL * difference_;
                  // Days are left out: a duration of 1 day 2:05 counts down from 125 minutes,
                  // which is 7500 seconds.
                  case CountdownSource::Duration: return 60 * duration_.duration().clockMinutes();
                  // The total can be negative, but a countdown needs a length: -90 minutes gives
                  // 5400 seconds.
                  case CountdownSource::Total: return 60 * std::llabs(total_.minutes());
                  // This source has no figure in the window, so it falls through to 0 here and to
                  // an empty text below.
                  case CountdownSource::Seconds: break;
                  }
                  return 0;
              },
              .text =
                  [this](CountdownSource source) {
                      switch (source) {
                      case CountdownSource::Difference: return differenceText();
                      case CountdownSource::Duration: return duration_.duration().hoursText();
                      case CountdownSource::Total: return total_.text();
                      case CountdownSource::Seconds: break;
                      }
                      return QString();
                  },
              .minuteOfDay = [this](int time) { return (time == 2 ? time2_ : time1_).minuteOfDay(); }}) {
    setName("TIMECONVERTER");
    setIcon(":/time/clock.svg");
    setFrame(Frame::None);
    differenceLabel_.setReadout(6);
    differenceLabel_.setFontSize(14);
    // The day labels appear when adding or subtracting crosses midnight; their space is kept so
    // that the keys beside them do not shift.
    for (Label* days : {&carried_, &borrowed_}) {
        days->setVisible(false);
        days->keepSpaceWhenHidden();
    }
    connectTimes();
    connectTransfers();
    connectClockKeys();
    addScriptMembers();
    layout().attachTo(*this);
    fitToContent();

    // The panels were built before these handlers existed, so the first refresh is made by hand.
    // timesChanged() fills in the difference label, and durationChanged() after open() sets the
    // keys whether or not opening ran the handler.
    total_.onChange([this] { alarm_.update(); });
    duration_.onChange([this] { durationChanged(); });
    timesChanged();
    duration_.open();
    durationChanged();

    placeLeftOfMainWindow(*this, dropFromCentre);
    if (conversion::valueAt(arguments, 0) == Value(true))
        startHidden();
    // The second clock's window does not outlive this one.
    onClose([this] { context().windows.close(secondClockName); });
}

LayoutItem TimeCalcWindow::layout() {
    return Column{
        Row{time1_.layout(), Column{Stretch{}, swap_, Stretch{}}, time2_.layout()},
        Row{Group{"A  Time 2 - Time 1",
                  Column{Row{Stretch{}, differenceLabel_}, Row{toCalculator_, toMemory_}}},
            Group{"B  Duration", Column{duration_.entryLayout(), Row{add_, carried_, subtract_, borrowed_},
                                        fromCalculator_}},
            Group{"Stored Times", duration_.listLayout()}, Group{"C  Running Total", total_.layout()}},
        Row{Stretch{}, clock_, closeClock_},
        alarm_.layout(),
    };
}

void TimeCalcWindow::connectTimes() {
    time1_.onChange([this] { timesChanged(); });
    time2_.onChange([this] { timesChanged(); });
    swap_.onClick([this] { swapTimes(); });
    add_.onClick([this] { add(); });
    subtract_.onClick([this] { subtract(); });
    // Tool tips are functions, so that they show the times and the duration of the moment rather
    // than those at construction.
    add_.setToolTip([this] {
        return "Add " + duration_.duration().daysText() + " to " + time1_.text() + " to get Time 2";
    });
    subtract_.setToolTip([this] {
        return "Subtract " + duration_.duration().hoursText() + " from " + time2_.text() + " to get Time 1";
    });
}

void TimeCalcWindow::addScriptMembers() {
    // This property gives the difference in seconds and the next one in minutes: for 1:30 they are
    // 5400 and 90.
    addProperty("nmindiff", [this] { return 60 * difference_; });
    addProperty("ntimediffx", [this] { return difference_; });
}

void TimeCalcWindow::timesChanged() {
    // Always counted forward from Time 1: 23:00 to 01:00 is 120 minutes, shown as "2:00", not
    // -1320.
    difference_ = minutesForward(time1_.minuteOfDay(), time2_.minuteOfDay());
    differenceLabel_.setCaption(hoursAndMinutes(difference_));
    alarm_.update();
}

void TimeCalcWindow::durationChanged() {
    const bool isZero = duration_.duration().isZero();
    // A zero duration would move nothing, so both keys are off until there is one.
    add_.setEnabled(!isZero);
    subtract_.setEnabled(!isZero);
    alarm_.update();
}

void TimeCalcWindow::swapTimes() {
    // Saved first because the next line overwrites Time 1. Each set() runs timesChanged(), so the
    // difference is briefly 0 between the two calls.
    const int first = time1_.minuteOfDay();
    time1_.set(time2_.minuteOfDay());
    time2_.set(first);
    // The day marks belong to the last addition or subtraction and say nothing about swapped
    // times.
    carried_.setVisible(false);
    borrowed_.setVisible(false);
}

void TimeCalcWindow::showDays(Label& shown, qint64 days) {
    // The sign follows from which label is passed: one day gives "+1d" on carried_ and "-1d" on
    // borrowed_. With 0 days the label is hidden.
    shown.setCaption((&shown == &carried_ ? "+" : "-") + QString::number(days) + 'd');
    shown.setVisible(days > 0);
}

QString TimeCalcWindow::moveByMinutes(int minutes, bool subtract) {
    const Duration kept = duration_.duration();
    // The duration stays changed after the call. With B at 2:10 and Time 1 at 08:00, adding 5
    // makes B 2:05 and returns "1005".
    duration_.set({kept.days, kept.hours, minutes});
    if (subtract)
        subtract_.click();
    else
        add_.click();
    return subtract ? time1_.text() : time2_.text();
}

void TimeCalcWindow::add() {
    // 22:00 plus 3:00 gives 01:00 and one carried day. Setting Time 2 then recomputes the
    // difference through its change handler.
    const Moved moved = added(time1_.minuteOfDay(), duration_.duration());
    showDays(carried_, moved.days);
    borrowed_.setVisible(false);
    time2_.set(moved.minuteOfDay);
}

void TimeCalcWindow::subtract() {
    // The mirror of add(): 01:00 less 3:00 gives 22:00 with one borrowed day, and Time 2 itself
    // stays.
    const Moved moved = subtracted(time2_.minuteOfDay(), duration_.duration());
    showDays(borrowed_, moved.days);
    carried_.setVisible(false);
    time1_.set(moved.minuteOfDay);
}

// The calculator and the memory

void TimeCalcWindow::connectTransfers() {
    toCalculator_.onClick([this] {
        // Looked up at each click rather than once; without a main window the key does nothing.
        if (hasMainWindow(*this))
            toCalculator({static_cast<double>(difference_), "TimeCalc[" + differenceText() + "]-> min ="});
    });
    toCalculator_.setToolTip([this] {
        return hasMainWindow(*this) ? toCalculatorTip(*this, differenceText(), difference_, "min ")
                                    : QString("Will transfer as minutes if not in time mode");
    });
    toMemory_.onClick([this] {
        if (hasMainWindow(*this))
            memory().add(difference_, "Timecalc [" + differenceText() + "]");
    });
    toMemory_.setToolTip([this] {
        return "Transfer result: " + lib::quotedRunOn(differenceText()) + "as " +
               lib::quotedRunOn(QString::number(difference_)) + "minutes to memory";
    });
    fromCalculator_.onClick([this] {
        // When no minutes can be taken, the duration stays as it was. 125 minutes become 2 hours
        // and 5 minutes.
        if (const std::optional<qint64> minutes = minutesFromCalculator(*this))
            duration_.setClock(*minutes / 60, static_cast<int>(*minutes % 60));
    });
    explainTakingFromCalculator(*this, fromCalculator_);
}

// The clock beside the window

void TimeCalcWindow::connectClockKeys() {
    clock_.showsOpenWindow(clockName, keyGrey, green);
    closeClock_.closesWindow(clockName);
    clock_.onClick([this] { pressClockKey(); });
    clock_.setToolTip([this] { return clockTip(); });
}

void TimeCalcWindow::pressClockKey() {
    if (Window* clock = context().windows.find(clockName)) {
        // An open clock toggles: a normal one is minimised, one in another state is brought
        // forward. When there is no clock, one is opened below.
        if (clock->state() == WindowState::Normal)
            clock->setState(WindowState::Minimized);
        else
            clock->bringToFront();
        return;
    }
    context().windows.open(clockModule, {true});
}

QString TimeCalcWindow::clockTip() const {
    // These branches mirror pressClockKey(), so a change to one needs the same change in the
    // other.
    const Window* clock = context().windows.find(clockName);
    if (!clock)
        return "Click to Open Clock";
    return clock->state() == WindowState::Normal ? "Click to Minimize Clock" : "Click to Display Clock";
}

} // namespace nb::time
