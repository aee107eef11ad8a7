/*
 * Keeps two dates and shows the days and work days between them. Nearly every action ends in
 * change(), which stores a date and recounts through countDays(), so labels and results follow the
 * dates. Moving by work days is the exception: it then replaces both results with counts that
 * include the starting day. The range key and the work day box exist only outside the plain
 * variant, and their pointers are tested before use.
 */
#include "dates/date_calc/date_panel.h"

#include "dates/calendar.h"
#include "dates/holidays/holiday_tables.h"
#include "dates/holidays/work_days.h"
#include "dates/pickers.h"
#include "lib/text/phrases.h"
#include "platform/core/date_text.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/theme/theme.h"

namespace nb::dates {
namespace {

constexpr int dateDigits = 15;
constexpr int countDigits = 6;
constexpr int calendarKeyWidth = 32;

QString quotedDate(QDate date) {
    return lib::quoted(dateText(date));
}

void makeCalendarKey(Key& key, const QString& picks, const QString& sets) {
    key.setIcon(calendarIcon);
    key.setFixedWidth(calendarKeyWidth);
    // The tip is a function so that today's date is read when the text is built, and not once when
    // the key is made.
    key.setToolTip([&clock = key.context().desktop.clock, picks, sets] {
        return lib::eitherTip("Click to select " + picks, "Right-click to set " + sets +
                                                              " to today's date - " +
                                                              quotedDate(clock.today()));
    });
}

} // namespace

DatePanel::DatePanel(Window& window, const DateCalcVariant& variant)
    : window_(window), weekdayLetters_(variant.weekdayLetters) {
    connectEnd(first_);
    connectEnd(second_);
    // Both pointers are set together, which lets layout() test `range_` alone before it uses the
    // two.
    if (!variant.isPlain) {
        range_ = &window.add<Key>("Command20");
        workDayMode_ = &window.add<CheckBox>("lWorkDays", "Work Days");
        connectRange();
    }
    connectCount();
    addScriptMembers();
    // Fills the labels and results for the first time, with both dates on today.
    changeBoth(today(), today());
}

void DatePanel::connectEnd(End& end) {
    end.label.setReadout(dateDigits);
    end.label.setAlignment(Qt::AlignLeft);

    makeCalendarKey(end.calendar, end.title, end.title);
    // The handlers keep references to this panel and to one of its ends, so the panel must stay in
    // place for as long as the keys can be used.
    end.calendar.onClick([this, &end] {
        change(end, pickDate(window_.context(),
                             {.start = end.date, .caption = end.pickerCaption, .anchor = &end.calendar}));
    });
    // Goes through the "Today" key, so both ways of setting today share one handler.
    end.calendar.onRightClick([&end] { end.today.click(); });
    end.today.setToolTip("Set " + end.title + " to today's date");
    end.today.onClick([this, &end] { change(end, today()); });

    const auto stepsBy = [this, &end](Key& key, int days, const QString& verb) {
        key.setFixedWidth(theme::controlHeight);
        key.setToolTip(verb + " " + end.title + " by 1 day");
        key.onClick([this, &end, days] { change(end, shifted(end.date, days)); });
    };
    stepsBy(end.earlier, -1, "Decrease");
    stepsBy(end.later, 1, "Increase");
}

void DatePanel::connectRange() {
    makeCalendarKey(*range_, "Date Range", "both dates");
    range_->onClick([this] {
        // An empty result leaves both dates as they are.
        if (const std::optional<DateRange> range = pickDateRange(window_.context(), range_))
            changeBoth(range->start, range->end);
    });
    range_->onRightClick([this] { changeBoth(today(), today()); });
}

void DatePanel::connectCount() {
    add_.setToolTip([this] { return addTip(); });
    // Adding starts from date 1 and replaces date 2; subtracting starts from date 2 and replaces
    // date 1.
    add_.onClick([this] { move(first_, second_, 1); });
    // The key has the fixed tip from its construction until the pointer first enters it, and the
    // computed one from then on.
    subtract_.on(EventKind::MouseEnter, [this] { subtract_.setToolTip([this] { return subtractTip(); }); });
    subtract_.onClick([this] { move(second_, first_, -1); });

    clear_.setToolTip(
        lib::eitherTip("Click to clear days", "Right-click to clear days and set date 2 equal to date 1"));
    clear_.onClick([this] { count_.setNumber(0); });
    // With both dates equal, the recount brings the total to 0. The plain click resets only the
    // count and leaves dates and results alone.
    clear_.onRightClick([this] {
        count_.setNumber(0);
        change(second_, first_.date);
    });

    for (Label* result : {&totalDays_, &workDays_}) {
        result->setReadout(countDigits);
        result->setBold(true);
    }
    // The two "Calc" keys are hidden and have no place in layout(), but they still carry handlers
    // that repeat the counts.
    countDays_.setVisible(false);
    countDays_.onClick([this] { countDays(); });
    countWorkDays_.setVisible(false);
    countWorkDays_.onClick([this] { countWorkDays(); });
}

void DatePanel::addScriptMembers() {
    window_.addVariable("date1", first_.date);
    window_.addVariable("date2", second_.date);
    window_.addMethod("isweekendday(date)", isWeekend);
    window_.addMethod("IsWeekDayHoliday(date)", [this](QDate date) { return workDays().isHoliday(date); });
    window_.addMethod("dateanddow(date)", [this](QDate date) { return withWeekday(date); });
    // These two move by work days whatever the "Work Days" box says, because they do not pass
    // through move().
    window_.addMethod("AddWorkDays", [this] { moveByWorkDays(first_, second_, 1); });
    window_.addMethod("SubtractWorkDays", [this] { moveByWorkDays(second_, first_, -1); });
}

LayoutItem DatePanel::layout() {
    Form form;
    for (End* end : {&first_, &second_}) {
        form.add(end->title,
                 Row{end->calendar, Grow{end->label}, end->earlier, end->later, end->today}.spacing(
                     theme::keySpacing));
    }
    if (range_)
        form.add("Range", Row{*range_, Stretch{}, *workDayMode_});
    form.add("Days", Row{count_, Grow{add_}, Grow{subtract_}, clear_}.spacing(theme::keySpacing));
    return Group{"Click Calendar Icons to Select Dates",
                 Column{form, Rule{}, Row{"Total Days", totalDays_, Stretch{}, "Work Days", workDays_}}};
}

QDate DatePanel::today() const {
    // Asks the clock each time, so a panel left open past midnight sets the new day.
    return window_.context().desktop.clock.today();
}

WorkDays DatePanel::workDays() const {
    // Built from the table on each call, so a change to the days off counts from the next
    // calculation on.
    return WorkDays(window_.context().store[dayOffTable].column(dayOffTable.date));
}

bool DatePanel::countsWorkDays() const {
    // Without the box, as in the plain variant, moves go by calendar days.
    return workDayMode_ && workDayMode_->isChecked();
}

QString DatePanel::withWeekday(QDate date) const {
    return QString("%1 (%2)").arg(dateText(date), shortWeekdayName(date, weekdayLetters_));
}

QString DatePanel::addTip() const {
    const int count = count_.integer();
    // The work day tip names no resulting date, while the other one works it out in advance from
    // the current count.
    if (countsWorkDays())
        return QString("Add \"%1\" work days (inclusive) to %2 to get Date 2")
            .arg(count)
            .arg(quotedDate(first_.date));
    return QString("Add \"%1\" days to %2 to get Date 2 of %3")
        .arg(count)
        .arg(quotedDate(first_.date), quotedDate(first_.date.addDays(count)));
}

QString DatePanel::subtractTip() const {
    const qint64 count = count_.integer();
    if (countsWorkDays()) {
        return QString("Subtract \"%1\" work days (inclusive) from %2 to get Date 1")
            .arg(count)
            .arg(quotedDate(second_.date));
    }
    // The count is filled in first, since each arg() call replaces the lowest place numbers still
    // left.
    return QString("Subtract \"%1\" days from %2 to get a Date 1 of %3")
        .arg(count)
        .arg(quotedDate(second_.date), quotedDate(second_.date.addDays(-count)));
}

void DatePanel::change(End& end, QDate date) {
    end.date = date;
    countDays();
}

// The first date is stored directly, so that the single recount in change() sees both new dates
// and never a new first with an old second. countDays() rewrites both labels, so the first one is
// shown as well.
void DatePanel::changeBoth(QDate first, QDate second) {
    first_.date = first;
    change(second_, second);
}

void DatePanel::move(const End& from, End& to, int direction) {
    if (countsWorkDays())
        moveByWorkDays(from, to, direction);
    else
        change(to, shifted(from.date, qint64{direction} * count_.integer()));
}

void DatePanel::moveByWorkDays(const End& from, End& to, int direction) {
    const qint64 count = count_.integer();
    change(to, workDays().nth(from.date, direction * count));
    // With a count of 0 the results that change() has just written stand.
    if (count == 0)
        return;
    // The walk counts the day that it starts on, so both results include it.
    totalDays_.setCaption(QString::number(std::abs(from.date.daysTo(to.date)) + 1));
    workDays_.setCaption(QString::number(std::abs(count)));
}

void DatePanel::countDays() {
    for (End* end : {&first_, &second_})
        end->label.setCaption(withWeekday(end->date));
    // The sign is kept, so a second date two days before the first gives -2, and equal dates give
    // 0.
    totalDays_.setCaption(QString::number(first_.date.daysTo(second_.date)));
    countWorkDays();
}

void DatePanel::countWorkDays() {
    workDays_.setCaption(QString::number(workDays().between(first_.date, second_.date)));
}

} // namespace nb::dates
