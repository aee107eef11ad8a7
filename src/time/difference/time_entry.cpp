/*
 * Keeps one time of day, stored as minutes after midnight, in step with several controls that can
 * each edit it. Edits from the lists, dial, stepper and key all end in set(), which wraps and
 * stores the value, rewrites the controls through show() and then runs the change handler. The
 * lists serve as the common input: the dial first copies its hour into them, and the stepper takes
 * its hour and half day from them.
 */
#include "time/difference/time_entry.h"

#include "platform/desktop/desktop.h"

#include <QtMath>

namespace nb::time {
namespace {

// Stepper values 1 to 60 stand for minutes 0 to 59; 0 and 61 are the extra steps that lead into
// the hour before or after.
constexpr int lastStep = 61;
const QColor amBack{255, 0, 0};
const QColor amText{255, 255, 255};
const QColor pmBack{0, 0, 0};
const QColor pmText{255, 255, 0};

QStringList hourCaptions() {
    // 12 comes first to match TwelveHour::hourPosition(), where 12 is position 1 and 11 is
    // position 12.
    QStringList captions{"12"};
    for (int hour = 1; hour <= 11; ++hour)
        captions << QString::number(hour);
    return captions;
}

QStringList minuteCaptions() {
    QStringList captions;
    for (int minute = 0; minute < 60; ++minute)
        captions << QString::number(minute).rightJustified(2, '0');
    return captions;
}

QStringList dialCaptions() {
    QStringList captions;
    for (int hour = 1; hour <= 12; ++hour)
        captions << QString::number(hour);
    return captions;
}

/// Hours round a face of seven by seven cells, 12 at the top. Halves round away from the centre,
/// so that the face is symmetric.
std::vector<QPoint> dialCells() {
    constexpr int centre = 3;
    const auto offset = [](double share) {
        // The tiny factor lifts products that floating point leaves just below a half. Hour 1 has
        // a sine of 0.5, so 1.5 must round to 2 and not 1; its cell is (5, 0).
        return static_cast<int>(std::lround(centre * share * (1 + 1e-9)));
    };
    std::vector<QPoint> cells;
    for (int hour = 1; hour <= 12; ++hour) {
        const double angle = qDegreesToRadians(30.0 * hour);
        cells.emplace_back(centre + offset(std::sin(angle)), centre - offset(std::cos(angle)));
    }
    return cells;
}

} // namespace

TimeEntry::TimeEntry(Window& window, const TimeEntryNames& names)
    : window_(window),
      title_(names.title),
      hour_(window, names.hour, hourCaptions()),
      minute_(window, names.minute, minuteCaptions()),
      halfDay_(window, names.halfDay, {"AM", "PM"}),
      dial_(window, names.dial, dialCaptions(), dialCells()),
      stepper_(window, names.stepper, 0, lastStep),
      now_(window, names.now, "Select Current Time", "Select the current time as " + names.title),
      text_(window, names.text) {
    dial_.setKeyLook();
    stepper_.setArrowsOnly();
    text_.setReadout(4);
    for (DropDown* list : {&hour_, &minute_, &halfDay_})
        list->paintExactColors();
    connect();
    // Calls show() rather than set(): minuteOfDay_ is already 0, and there is no handler to tell
    // yet.
    show(twelveHour(0));
}

LayoutItem TimeEntry::layout() {
    return Group{title_, Row{
                             dial_,
                             Column{
                                 Row{hour_, ":", minute_, stepper_, halfDay_},
                                 Row{Stretch{}, text_},
                                 Stretch{},
                                 now_,
                             },
                         }};
}

void TimeEntry::connect() {
    hour_.onChange([this] {
        dial_.setChosen(listed().hour);
        takeLists();
    });
    minute_.onChange([this] { takeLists(); });
    halfDay_.onChange([this] { takeLists(); });
    dial_.onChange([this] {
        // Just the hour is taken from the dial; minute and half day come from their lists, so
        // choosing 3 at 10:20 PM gives 3:20 PM.
        hour_.setIndex(TwelveHour{.hour = dial_.chosen()}.hourPosition());
        takeLists();
    });
    stepper_.onChange([this] { step(static_cast<int>(stepper_.number())); });
    now_.onClick([this] { setToNow(); });
}

TwelveHour TimeEntry::listed() const {
    // List positions start at 1, and an index of 0 is read as the first entry. Position 1 is hour
    // 12 and position 8 is hour 7.
    const int position = std::max(1, hour_.index());
    return {.hour = position == 1 ? 12 : position - 1,
            .minute = std::max(0, minute_.index() - 1),
            .pm = halfDay_.index() == 2};
}

void TimeEntry::takeLists() {
    set(time::minuteOfDay(listed()));
}

void TimeEntry::step(int stepperValue) {
    const TwelveHour shown = listed();
    // The step is measured from the start of the listed hour, since the stepper holds a minute and
    // no hour.
    const int hourStart = time::minuteOfDay({.hour = shown.hour, .minute = 0, .pm = shown.pm});
    if (stepperValue <= 0)
        set(wrappedMinute(hourStart - 1));
    else if (stepperValue >= lastStep)
        set(wrappedMinute(hourStart + 60));
    else
        set(hourStart + stepperValue - 1);
}

void TimeEntry::set(int minuteOfDay) {
    // Stored before the handler runs, because handlers read minuteOfDay(). The handler runs even
    // when the value is the same as before.
    minuteOfDay_ = wrappedMinute(minuteOfDay);
    show(twelveHour(minuteOfDay_));
    if (changed_)
        changed_();
}

void TimeEntry::setToNow() {
    set(nearestMinute(window_.context().desktop.clock.now().time()));
}

void TimeEntry::show(const TwelveHour& time) {
    hour_.setIndex(time.hourPosition());
    minute_.setIndex(time.minute + 1);
    halfDay_.setIndex(time.pm ? 2 : 1);
    dial_.setChosen(time.hour);
    // Puts the stepper back between 1 and 60, so that after rolling into another hour it again has
    // room to step either way.
    stepper_.setNumber(time.minute + 1);
    colorHalfDay(time.pm);
    text_.setCaption(twentyFourHourText(time::minuteOfDay(time)));
}

void TimeEntry::colorHalfDay(bool pm) {
    for (DropDown* list : {&hour_, &minute_, &halfDay_})
        list->setColors(pm ? pmBack : amBack, pm ? pmText : amText);
}

} // namespace nb::time
