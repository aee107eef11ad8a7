/*
 * Lets the pilot set a start and an end date by spinners or from a calendar, and hands both to the
 * open log window on "Ok". Dates flow from setDates into the spinners and come back through dateOf
 * in accept; until then, turning a spinner leaves the stored dates as they were. Each change of
 * month or year passes through fitDay, which keeps the day within the month.
 */
#include "pilotlog/flightlog/range_dialog.h"

#include "dates/pickers.h"
#include "pilotlog/flightlog/log_window.h"
#include "pilotlog/profile/display_preferences.h"
#include "platform/desktop/desktop.h"
#include "platform/script/script_object.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::pilotlog {

RangeDialog::RangeDialog(Context& context, const Arguments& arguments)
    : Window(context, "Select Start and End Dates") {
    setName("PICKDATES");
    followHintsPreference(*this);
    // A close box, so that the dialog can be left even where "Ok" cannot be reached.
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);
    layOut();
    connect(begins_);
    connect(ends_);
    calendar_.onClick([this] { pickRange(); });
    calendar_.onRightClick([this] {
        const QDate today = this->context().desktop.clock.today();
        setDates(today, today);
    });
    ok_.onClick([this] { accept(); });
    const QDate today = context.desktop.clock.today();
    // An open log supplies the range it holds, so the dialog starts from the dates in force.
    if (auto* log = dynamic_cast<LogWindow*>(context.windows.find(LogWindow::published)))
        setDates(log->rangeBegins(), log->rangeEnds());
    else
        setDates(today.addDays(-30), today);
    // The arguments come as top, then left, and are passed on in the opposite order.
    if (arguments.size() >= 2)
        moveToGiven(arguments[1], arguments[0]);
    onShown([this] {
        // The size is taken once the dialog is shown; pickRange later shrinks the dialog back to
        // it and uses it as the upper limit.
        openingSize_ = bounds().size();
        isOpening_ = false;
    });
}

void RangeDialog::describe(ScriptObject& members) {
    Window::describe(members);
    members.addVariable("BegDate", beginDate_);
    members.addVariable("EndDate", endDate_);
    members.addProperty("BegMonthMaxDay", [this] { return beginDay_.highest(); });
    members.addProperty("EndMonthMaxDay", [this] { return endDay_.highest(); });
    members.addProperty("nsaveheight", [this] { return openingSize_.height(); });
    members.addProperty("nsavewidth", [this] { return openingSize_.width(); });
    members.addProperty("licoff", [this] { return isOpening_; });
    // Scripts write BegDate and EndDate first; this call then carries them into the spinners.
    members.addMethod("AssignDateValues", [this] { setDates(beginDate_, endDate_); });
}

void RangeDialog::layOut() {
    Column{
        Grid{{{}, "Mon", "Day", "Year"},
             {"Start", beginMonth_, beginDay_, beginYear_},
             {"End", endMonth_, endDay_, endYear_}},
        Row{calendar_, Stretch{}, ok_},
    }
        .attachTo(*this);
    calendar_.setIcon(dates::calendarIcon);
    calendar_.setToolTip(
        "Click to Select Date Range in Calendar or Right-click to set both dates to today's date");
    ok_.setPrimary();
    setDefaultKey(ok_);
    for (Spinner* spinner : {&beginDay_, &endDay_})
        spinner->setWrapping();
}

void RangeDialog::connect(DateSpinners spinners) {
    spinners.month.onChange([spinners] { fitDay(spinners); });
    spinners.year.onChange([spinners] { fitDay(spinners); });
}

/// Gives the day spinner the days of the month chosen, in its year.
void RangeDialog::fitDay(DateSpinners spinners) {
    // Wraps the month at both ends: 13 gives 24 % 12 + 1 = 1, 0 gives 11 % 12 + 1 = 12, and 5
    // stays 5.
    const int month = (spinners.month.integer() + 11) % 12 + 1;
    if (month != spinners.month.integer())
        spinners.month.setNumber(month);
    // The year matters for February, which has 29 days in 2024 and 28 in 2023; a day of 31 is then
    // lowered to fit.
    const int lastDay = QDate(spinners.year.integer(), month, 1).daysInMonth();
    spinners.day.setRange(1, lastDay);
    if (spinners.day.integer() > lastDay)
        spinners.day.setNumber(lastDay);
}

void RangeDialog::pickRange() {
    // The calendar enlarges the dialog to frame itself; afterwards the dialog is as small as it
    // opened, and grows no larger by hand.
    widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    giveBackSizeAfter(openingSize_, [this] {
        if (const std::optional<dates::DateRange> range = dates::pickDateRange(context(), &calendar_))
            setDates(range->start, range->end);
    });
    // The dialog may have been closed while the calendar was up, so the limit is set only if it is
    // still open.
    if (isOpen())
        widget()->setMaximumSize(openingSize_);
}

void RangeDialog::set(DateSpinners spinners, const QDate& date) {
    spinners.month.setNumber(date.month());
    spinners.day.setNumber(date.day());
    spinners.year.setNumber(date.year());
    fitDay(spinners);
}

void RangeDialog::setDates(const QDate& first, const QDate& last) {
    beginDate_ = first;
    endDate_ = last;
    set(begins_, first);
    set(ends_, last);
}

QDate RangeDialog::dateOf(DateSpinners spinners) {
    return QDate(spinners.year.integer(), spinners.month.integer(), spinners.day.integer());
}

void RangeDialog::accept() {
    // The spinners hold the latest choice, so the stored dates are brought up to date before the
    // log gets the range. Without an open log the dialog just closes.
    beginDate_ = dateOf(begins_);
    endDate_ = dateOf(ends_);
    if (auto* log = dynamic_cast<LogWindow*>(context().windows.find(LogWindow::published)))
        log->showRange(dateOf(begins_), dateOf(ends_));
    close();
}

} // namespace nb::pilotlog
