/*
 * Keeps one date-time in whole minutes, with its text, spinners and boxes in step. The keys and
 * fields each work out a new date-time from the current one and pass it to set, which shows it and
 * then runs the change handler. An owner that moves the value itself calls show, which leaves the
 * handler out.
 */
#include "time/datetime/date_time_entry.h"

#include "dates/pickers.h"
#include "platform/core/date_text.h"
#include "platform/desktop/desktop.h"
#include "time/datetime/difference_texts.h"

namespace nb::time {
namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;
constexpr qint64 secondsPerDay = 86400;

QString twoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

QDateTime wholeMinute(const QDateTime& value) {
    return wallClockReading(value.date(), QTime(value.time().hour(), value.time().minute()));
}

} // namespace

QString dateTimeDisplay(const QDateTime& value) {
    return dateText(value.date()) + ' ' + value.time().toString("HH:mm");
}

// The hold flag is kept as a reference, so the owner's later changes count here and the flag must
// outlive the entry. The spinners reach from -1 to 24 and from -1 to 60, one step past the real
// values, which lets a step over the edge carry into the next hour or day.
DateTimeEntry::DateTimeEntry(Window& window, const DateTimeNames& names, const bool& holdsFields)
    : window_(window),
      pickerCaption_(names.pickerCaption),
      holdsFields_(holdsFields),
      text_(window, names.text),
      hour_(window, names.hour, -1, hoursPerDay, "99"),
      minute_(window, names.minute, -1, minutesPerHour, "99"),
      hourBox_(window, names.hourBox),
      minuteBox_(window, names.minuteBox),
      calendar_(window, names.calendar, {}, names.tips.value(0)),
      today_(window, names.today, "Today", names.tips.value(1)),
      earlier_(window, names.earlier, "-", names.tips.value(2)),
      later_(window, names.later, "+", names.tips.value(3)),
      now_(window, names.now, "Select Current Time", names.tips.value(4)),
      clear_(window, names.clear, "Clr", names.tips.value(5)),
      dateTitle_(names.dateTitle),
      timeTitle_(names.timeTitle) {
    calendar_.setIcon(dates::calendarIcon);
    hour_.setToolTip(names.tips.value(6));
    minute_.setToolTip(names.tips.value(7));
    hour_.setArrowsOnly();
    minute_.setArrowsOnly();
    text_.setReadout(16);
    for (TextBox* box : {&hourBox_, &minuteBox_}) {
        box->setMaxLength(2);
        box->setPattern("[0-9]*");
        box->setNumberLook();
        box->setWidthInDigits(3);
    }
    connect();
}

LayoutItem DateTimeEntry::dateLayout() {
    return Group{dateTitle_,
                 Column{Row{Stretch{}, text_}, Row{calendar_, today_, earlier_, later_, Stretch{}}}};
}

LayoutItem DateTimeEntry::timeLayout() {
    return Group{timeTitle_, Column{Row{hourBox_, hour_, ":", minuteBox_, minute_, Stretch{}, clear_}, now_}};
}

void DateTimeEntry::connect() {
    Context& context = window_.context();
    calendar_.onClick([this, &context] {
        const QDate date = dates::pickDate(
            context, {.start = value_.date(), .caption = pickerCaption_, .anchor = &calendar_});
        set(wallClockReading(date, value_.time()));
    });
    today_.onClick([this, &context] { set(wallClockReading(context.desktop.clock.today(), value_.time())); });
    earlier_.onClick([this] { set(shifted(value_, -secondsPerDay)); });
    later_.onClick([this] { set(shifted(value_, secondsPerDay)); });
    now_.onClick([this, &context] {
        const QTime now = context.desktop.clock.now().time();
        set(wallClockReading(value_.date(), QTime(now.hour(), now.minute())));
    });
    clear_.onClick([this] { set(wallClockReading(value_.date(), QTime(0, 0))); });
    hour_.onChange([this] { takeHour(hour_.integer()); });
    minute_.onChange([this] { takeMinute(minute_.integer()); });
    // A typed hour stays within the day: 25 becomes 1, and an empty box counts as 0.
    hourBox_.onCommit([this] { takeHour(hourBox_.text().toInt() % hoursPerDay); });
    // A typed minute is not reduced, so 75 at 10 o'clock gives 11:15.
    minuteBox_.onCommit([this] { takeMinute(minuteBox_.text().toInt()); });
}

QDateTime DateTimeEntry::atMinute(qint64 minutes) const {
    // The factor 60 serves here as seconds per minute.
    return shifted(wallClockReading(value_.date(), QTime(0, 0)), minutes * minutesPerHour);
}

// Hour -1 at minute 30 makes -30 minutes, which atMinute turns into 23:30 of the day before.
void DateTimeEntry::takeHour(int hour) {
    if (!holdsFields_)
        set(atMinute(qint64{hour} * minutesPerHour + value_.time().minute()));
}

void DateTimeEntry::takeMinute(int minute) {
    if (!holdsFields_)
        set(atMinute(qint64{value_.time().hour()} * minutesPerHour + minute));
}

void DateTimeEntry::set(const QDateTime& value) {
    // Shown first, so that the handler already reads the new value.
    show(value);
    if (changed_)
        changed_();
}

void DateTimeEntry::show(const QDateTime& value) {
    // Seconds are dropped, not rounded. The value must be stored before the text and the fields
    // are filled from it.
    value_ = wholeMinute(value);
    text_.setCaption(dateTimeDisplay(value_));
    showFields();
}

void DateTimeEntry::showFields() {
    const QTime time = value_.time();
    // This also brings a spinner that went to 24 back to 0.
    hour_.setNumber(time.hour());
    minute_.setNumber(time.minute());
    hourBox_.setText(twoDigits(time.hour()));
    minuteBox_.setText(twoDigits(time.minute()));
}

} // namespace nb::time
