/*
 * Shows the logged intervals and works out what the time under one code comes to. The chosen code
 * drives the window: codeChanged() filters the list, shows the code's rate and calls sum(), which
 * leaves the amount in cents in amount_. The date range limits the sums and the printed report but
 * not the list on screen. Deleting ends in reload(), which starts again from the first code, and
 * printing steps through the codes to add up their amounts.
 */
#include "time/log/time_log_window.h"

#include "dates/pickers.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/date_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "time/difference/clock_time.h"
#include "time/log/time_log_report.h"
#include "time/log/time_log_tables.h"

#include <QSet>

namespace nb::time {
namespace {

constexpr int windowWidth = 580;
constexpr int lowestHeight = 200;
constexpr double highestRate = 9999.99;
// Room for "03/01/2025 10:00" whole.
constexpr int dateTimeWidth = 134;

std::vector<GridColumn> gridColumns() {
    const auto dateTime = [](const FieldHandle& field) {
        // Keeps a copy of the field's name, because the function runs each time a cell is drawn,
        // long after the handle has gone out of reach.
        return [name = field.name()](Record entry) {
            const QDateTime moment = entry.value(name).dateTime();
            return dateText(moment.date()) + ' ' + moment.time().toString("HH:mm");
        };
    };
    return {
        {.header = "Start Time",
         .field = timeLogTable.begin.name(),
         .width = dateTimeWidth,
         .text = dateTime(timeLogTable.begin)},
        {.header = "End Time",
         .field = timeLogTable.end.name(),
         .width = dateTimeWidth,
         .text = dateTime(timeLogTable.end)},
        {.header = "Time Interval",
         .field = timeLogTable.shown.name(),
         .width = 90,
         .alignment = Qt::AlignRight},
        {.header = "Code", .field = timeLogTable.code.name(), .width = 50},
        {.header = "Purpose", .field = timeLogTable.purpose.name(), .editable = true},
    };
}

} // namespace

TimeLogWindow::TimeLogWindow(Context& context)
    : Window(context, "Time Log"),
      log_(context.store[timeLogTable]),
      codeTable_(context.store[codesAndRatesTable]),
      entries_(log_, {}, {timeLogTable.code}),
      grid_(*this, "Grid1", gridColumns()) {
    setName("TIMELOG");
    setIcon(":/time/clock.svg");
    // Both tables are opened before the grid and reload() read from them.
    log_.open();
    codeTable_.open();
    grid_.show(entries_);
    for (TextBox* box : {&sum_, &amountBox_}) {
        box->setReadOnly();
        box->setNumberLook();
    }
    rate_.setRange(0, highestRate);
    rangeKey_.setIcon(dates::calendarIcon);
    print_.setIcon(":/icons/print.svg");
    automatic_.setQuiet();
    startTimes_.setQuiet();
    // The date controls stay hidden until the range is checked; toggleRange() shows them.
    for (Control* hidden : std::initializer_list<Control*>{&rangeKey_, &start_, &end_})
        hidden->setVisible(false);
    connect();
    addScriptMembers();
    layout().attachTo(*this);
    widget()->setFixedWidth(windowWidth);
    widget()->setMinimumHeight(lowestHeight);
    resize(windowWidth, 0);
    reload();
}

LayoutItem TimeLogWindow::layout() {
    return Column{
        Grow{grid_},
        Row{selectedOnly_, Stretch{}, all_, delete_},
        Row{Column{
                Row{"Code:", codes_, Stretch{}},
                Row{sumTimes_, automatic_, Stretch{}},
                Row{range_, startTimes_, Stretch{}},
                Row{rangeKey_, start_, end_, Stretch{}},
            },
            Form{{rateCaption_, rate_}, {"Sum:", sum_}, {amountCaption_, amountBox_}}},
        Row{subtitle_, Stretch{}, print_},
    };
}

void TimeLogWindow::connect() {
    codes_.onChange([this] { codeChanged(); });
    rate_.onChange([this] { takeRate(); });
    rate_.onLeave([this] { sum(); });
    sumTimes_.onClick([this] { sum(); });
    range_.onChange([this] { toggleRange(); });
    rangeKey_.onClick([this] { pickRange(); });
    rangeKey_.onRightClick([this] {
        first_ = last_ = context().desktop.clock.today();
        showRange();
        sum();
    });
    rangeKey_.setToolTip([this] {
        return lib::eitherTip("Click to select Date Range",
                              "Right-click to set both dates to today's date - \"" +
                                  dateText(context().desktop.clock.today()) + '"');
    });
    selectedOnly_.onChange([this] { filterList(); });
    delete_.onClick([this] { remove(); });
    delete_.setToolTip([this] { return deleteTip(); });
    print_.onClick([this] { print(); });
}

void TimeLogWindow::addScriptMembers() {
    addProperty("Date1", [this] { return first_; });
    addProperty("Date2", [this] { return last_; });
    // amount_ is in cents and scripts get dollars: 1875 becomes 18.75.
    addProperty("namount", [this] { return static_cast<double>(amount_) / 100; });
}

void TimeLogWindow::reload() {
    loadCodes();
    // The codes have to be loaded first. The choice then filters the list and works out the sums,
    // also for index 0, when no code is left and everything shows zero.
    chooseCode(codes_.count() > 0 ? 1 : 0);
    enableKeys();
    grid_.refresh();
    grid_.activateCell(1);
}

void TimeLogWindow::loadCodes() {
    // Sorts a copy for the drop-down; the table keeps its own order.
    std::vector<QString> known = codeTable_.column(codesAndRatesTable.code);
    std::stable_sort(known.begin(), known.end());
    codes_.setItems(QStringList(known.begin(), known.end()));
}

void TimeLogWindow::chooseCode(int index) {
    codes_.setIndex(index);
    // Makes a choice set by the program have the same effects as one made by the user.
    codeChanged();
}

std::optional<Record> TimeLogWindow::codeRecord() {
    // Empty when no code is chosen or its record is gone; callers then take a rate of 0 and no
    // minutes.
    if (codes_.index() < 1)
        return {};
    return codeTable_.find(codesAndRatesTable.code, code());
}

void TimeLogWindow::codeChanged() {
    filterList();
    const std::optional<Record> record = codeRecord();
    rateCaption_.setCaption(record ? "Hourly Rate for " + code() + ":" : QString("Hourly Rate:"));
    rate_.setNumber(record ? (*record)[codesAndRatesTable.hourlyRate] : 0.0);
    sum();
    // A code logged for the first time has a rate of 0, so the user is taken to the box to enter
    // one.
    if (record && (*record)[codesAndRatesTable.hourlyRate] == 0)
        rate_.setFocus();
}

void TimeLogWindow::filterList() {
    // The filter holds the code as it was when set, so each new choice has to come through here
    // again.
    if (selectedOnly_.isChecked())
        entries_.setFilter([code = code()](Record entry) { return entry[timeLogTable.code] == code; });
    else
        entries_.setFilter({});
    grid_.refresh();
    // The rows shown are new, and Delete acts on the current one.
    grid_.activateCell(1);
}

// No value means no limit. The dates themselves are kept while the range is off.
std::optional<StartDates> TimeLogWindow::dates() const {
    if (!range_.isChecked())
        return {};
    return StartDates{first_, last_};
}

void TimeLogWindow::sum() {
    const std::optional<Record> record = codeRecord();
    const qint64 minutes = record ? minutesOfCode(log_, code(), dates()) : 0;
    // Takes the rate from the table and not from the box. 90 minutes at 12.50 give 1250 * 90 / 60
    // = 1875 cents, shown as $18.75.
    amount_ = amountInCents(record ? (*record)[codesAndRatesTable.hourlyRate] : 0.0, minutes);
    sum_.setText(hoursAndMinutes(minutes));
    amountBox_.setText(dollars(amount_));
}

void TimeLogWindow::takeRate() {
    // The rate is stored before sum() runs, since sum() reads it back from the table. With no
    // record there is nothing to store, and the sums come out as zero.
    if (std::optional<Record> record = codeRecord()) {
        codeTable_.goTo(record->number());
        record->set(codesAndRatesTable.hourlyRate, rate_.number());
    }
    sum();
}

void TimeLogWindow::toggleRange() {
    const bool on = range_.isChecked();
    for (Control* shown : std::initializer_list<Control*>{&rangeKey_, &start_, &end_})
        shown->setVisible(on);
    if (on) {
        const QDate today = context().desktop.clock.today();
        // Today fills in only a date that was never set; dates chosen before come back when the
        // range is switched on again.
        first_ = first_.isValid() ? first_ : today;
        last_ = last_.isValid() ? last_ : today;
        showRange();
    }
    // Needed in both directions, since switching the range off brings back the entries outside it.
    sum();
}

void TimeLogWindow::pickRange() {
    // When nothing is picked, the dates and sums stay as they were.
    if (const std::optional<dates::DateRange> picked = dates::pickDateRange(context(), &rangeKey_)) {
        first_ = picked->start;
        last_ = picked->end;
        showRange();
        sum();
    }
}

void TimeLogWindow::showRange() {
    start_.setCaption(dateText(first_));
    end_.setCaption(dateText(last_));
}

QString TimeLogWindow::deleteTip() {
    // Follows the same choice as remove(), so the tip names what a click would delete.
    if (all_.isChecked())
        return "Delete All Time Log Entries";
    const std::optional<Record> entry = grid_.current();
    if (!entry)
        return "Delete";
    return "Delete " +
           lib::quoted((*entry)[timeLogTable.code] + ": " + (*entry)[timeLogTable.purpose].trimmed()) +
           " from Time Log";
}

void TimeLogWindow::remove() {
    // Deleting everything also drops the codes and their hourly rates.
    if (all_.isChecked()) {
        log_.clear();
        codeTable_.clear();
    } else {
        const std::optional<Record> entry = grid_.current();
        if (!entry)
            return;
        log_.remove(entry->number());
        // Read after the removal, so a code goes together with its last entry. With two entries
        // under one code, deleting the first keeps the code and its rate, and deleting the second
        // drops both.
        const std::vector<QString> column = log_.column(timeLogTable.code);
        const QSet<QString> logged(column.begin(), column.end());
        codeTable_.removeIf(
            [&logged](Record code) { return !logged.contains(code[codesAndRatesTable.code]); });
    }
    reload();
}

void TimeLogWindow::enableKeys() {
    const bool hasEntries = !log_.isEmpty();
    delete_.setEnabled(hasEntries);
    sumTimes_.setEnabled(hasEntries);
    rate_.setEnabled(hasEntries);
}

qint64 TimeLogWindow::reportTotal() {
    // The sum on display already covers just the selected code and the range.
    if (selectedOnly_.isChecked())
        return amount_;
    const int chosen = codes_.index();
    qint64 total = 0;
    // Chooses each code in turn, because sum() leaves the amount of the chosen one in amount_.
    // Amounts are cut to whole cents one by one: two codes with one minute each at 10.00 give 16 +
    // 16 = 32 cents, where two minutes under one code would give 33.
    for (int index = 1; index <= codes_.count(); ++index) {
        chooseCode(index);
        total += amount_;
    }
    // The loop ends on the last code, so the user's choice is put back, with its filter, rate and
    // sums.
    chooseCode(chosen);
    return total;
}

void TimeLogWindow::print() {
    // Runs before the code is read below, as it moves the choice and then restores it.
    const qint64 total = reportTotal();
    QString title = "All Time Intervals";
    if (range_.isChecked())
        title = "Date Range: " + dateText(first_) + " to " + dateText(last_);
    QString subtitle;
    if (subtitle_.isChecked()) {
        subtitle = dialogs::askText(context(), {.title = "Enter Subtitle for Report",
                                                .prompt = "Sub Title",
                                                .proposal = context().store.get(reportSubtitle)})
                       .trimmed();
        // An empty answer prints no subtitle and leaves the stored one as the next proposal.
        if (!subtitle.isEmpty())
            context().store.set(reportSubtitle, subtitle);
    }
    // The filter gets copies of the code, the option and the dates, so it does not read the
    // controls while the report runs.
    const QString code = this->code();
    const bool onlyCode = selectedOnly_.isChecked();
    const std::optional<StartDates> range = dates();
    printTimeLog(context(), {.total = total,
                             .title = title,
                             .subtitle = subtitle,
                             .filter = [code, onlyCode, range](Record entry) {
                                 // Tests the start date as minutesOfCode() does, with both ends of
                                 // the range included, so an entry on the last day is printed as
                                 // well as summed.
                                 const QDate start = entry[timeLogTable.begin].date();
                                 return (!onlyCode || entry[timeLogTable.code] == code) &&
                                        (!range || (start >= range->first && start <= range->last));
                             }});
    // Sets the list, the rate and the sums by the chosen code once more after the report has gone
    // through the log.
    codeChanged();
}

} // namespace nb::time
