/*
 * Shows the days from today to a holiday chosen in a list for a chosen year. The action given to
 * the Countdown and the script method both end in showChosen, which reads the holiday and year
 * back from the Countdown. chooseNext marks the nearest holiday in the table before that, because
 * the "Next" mark is read from there.
 */
#include "dates/date_calc/holiday_panel.h"

#include "dates/calendar.h"
#include "dates/holidays/holiday_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"

namespace nb::dates {
namespace {

const Countdown::Names names{
    .list = "Combo1", .year = {"Combo2", "Command5", "Command4"}, .date = "Label8", .days = "Label7"};

} // namespace

HolidayPanel::HolidayPanel(Window& window, const QDate& today)
    : window_(window),
      today_(today),
      holidays_(window.context().store[holidayTable]),
      countdown_(window, names, holidays_, holidayTable.name, [this] { showChosen(); }) {
    nextMark_.setForeColor(colors::accent);
    nextMark_.setBold(true);
    window.addMethod("ndaystoholiday", [this] { showChosen(); });
    window.addMethod("GetNextHoliday", [this] { chooseNext(); });
    window.addMethod("CheckEnableYrButtons", [this] { countdown_.years().showKeys(); });
}

LayoutItem HolidayPanel::layout() {
    return Group{"Days from today to holiday", countdown_.layout(nextMark_)};
}

void HolidayPanel::chooseNext() {
    const QDate now = window_.context().desktop.clock.today();
    // With no holiday left in this year, as on 28 December, record 1 of the following year is
    // chosen.
    if (const std::optional<Record> next = markNextHoliday(holidays_, now))
        countdown_.choose(next->number(), now.year());
    else
        countdown_.choose(1, now.year() + 1);
    showChosen();
}

void HolidayPanel::showChosen() {
    const std::optional<Record> holiday = countdown_.chosen();
    const QDate date = holiday ? holidayDate(*holiday, countdown_.years().year()) : QDate();
    countdown_.show(weekdayMonthAndDay(date), date, today_);
    // A valid date implies a chosen record, so testing it first keeps an empty holiday from being
    // dereferenced.
    nextMark_.setVisible(date.isValid() && isNextHoliday(*holiday, today_.daysTo(date)));
}

} // namespace nb::dates
