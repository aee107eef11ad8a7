/*
 * Shows the flight log through a filter built from three lists and keeps the totals in step with
 * the grid. A change in a list leads to applyFilter, which stores the filter with the clock's time
 * in filter_, gives the grid a new view and adds up what it shows; totals, report and script
 * properties then read that stored filter. A date range takes a detour: the range dialog opens and
 * later hands its dates to showRange. The second list serves both years and hour offsets, so
 * showSecondList has to run after the period is set and before the filter is read.
 */
#include "pilotlog/flightlog/log_window.h"

#include "dialogs/dialogs.h"
#include "pilotlog/backups/table_backups.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/flightlog/range_dialog.h"
#include "pilotlog/manual/segment_entry.h"
#include "pilotlog/names.h"
#include "pilotlog/profile/display_preferences.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/array.h"
#include "platform/core/value_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QFileInfo>

namespace nb::pilotlog {
namespace {

const FlightLogSchema& f = flightLogTable;

constexpr int firstListedYear = 2020;
constexpr int lastListedYear = 2031;
constexpr int windowWidth = 930;
const char* const deleteCaption = "Clear Pilot Flight Segments";

// "All" is entry 1 and 2020 is entry 2. The list ends at 2031 until the current year passes that,
// and then grows with it.
QStringList yearList(int thisYear) {
    QStringList years{"All"};
    for (int year = firstListedYear; year <= std::max(lastListedYear, thisYear); ++year)
        years << QString::number(year);
    return years;
}

// The entry's position less one is the number of hours, which currentFilter relies on: "+2 hours"
// is entry 3.
QStringList offsetList() {
    QStringList offsets{"Now"};
    for (int hours = 1; hours <= 10; ++hours)
        offsets << QString("+%1 hour%2").arg(hours).arg(hours == 1 ? "" : "s");
    return offsets;
}

/// A list's entries as scripts see them, an array counted from 1.
Value listArray(const QStringList& entries) {
    auto array = std::make_shared<Array>(static_cast<int>(entries.size()));
    for (int k = 0; k < entries.size(); ++k)
        array->at(k + 1) = entries[k];
    return array;
}

// Entry 1 is minute 0, so here too the value is the position less one.
QStringList minuteList() {
    QStringList minutes;
    for (int minute = 0; minute < 60; ++minute)
        minutes << QString::number(minute);
    return minutes;
}

GridColumn column(const QString& header, const FieldHandle& field, bool editable = false, int width = 0) {
    return {.header = header, .field = field.name(), .width = width, .editable = editable};
}

/// A column as wide as its longest text needs in the grid's type, whatever the desktop's font.
GridColumn fitted(GridColumn column, const QString& widest) {
    column.width = 0;
    column.widest = widest;
    return column;
}

} // namespace

LogWindow::LogWindow(Context& context) : Window(context, "Pilot Flight Log") {
    setName(module);
    followHintsPreference(*this);
    setFrame(Frame::CloseOnly);
    // From its opening on, every window of the program writes dates with two-digit years.
    context.windows.setShortYears(true);
    Table& profile = context.store[profileTable];
    // Without a profile record, or with a blank last name, the plain caption stays.
    if (!profile.isEmpty() && !profile.first()[profileTable.last].trimmed().isEmpty()) {
        const Record pilot = profile.first();
        setCaption("Pilot Flight Log for " + pilot[profileTable.first].trimmed() + " " +
                   pilot[profileTable.last]);
    }
    const QDate today = context.desktop.clock.today();
    // These are the 30 days up to yesterday, both ends included; they apply only once the period
    // is "Date Range", but the range dialog starts from them.
    rangeBegins_ = today.addDays(-30);
    rangeEnds_ = today.addDays(-1);
    layOut();
    setColumns();
    connectKeys();
    period_.setItems(periodNames());
    period_.setIndex(1);
    second_.setItems(yearList(today.year()));
    second_.setIndex(1);
    minutes_.setItems(minuteList());
    minutes_.setIndex(1);
    // The lists must be filled and set by now, since this call and the next read their positions.
    showSecondList();
    applyFilter();
    // The calendar window, if open, is told that this one exists; closing() takes the entry back
    // under the same module name.
    if (Window* calendar = context.windows.find(calendarPublished))
        callMethod(*calendar, "AddWindowItem", {Value(QString(module))});
    onClose([this] { closing(); });
}

Table& LogWindow::log() const {
    return context().store[flightLogTable];
}

void LogWindow::layOut() {
    Column{
        Grow{grid_},
        Row{"Filter", period_, secondLabel_, second_, plus_, minutes_, minutesLabel_, pick_, Stretch{},
            "Flt Time", flightTime_, "PFD", dutyTime_},
        Row{copyPairings_, manual_, statistics_, Stretch{}, report_, exit_},
        Row{"Segments", segments_, deleteLast_, deleteUndated_, Stretch{}, restore_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    grid_.setMinimumSize(0, 360);
    for (TextBox* total : {&flightTime_, &dutyTime_}) {
        total->setReadOnly();
        total->setNumberLook();
    }
    segments_.setNumber(1);
    // "Pick" appears only after showRange has put a range in force, and periodChanged hides it
    // again.
    pick_.setVisible(false);
    report_.setIcon(":/icons/print.svg");
}

void LogWindow::setColumns() {
    GridColumn block = column("Flt Time", f.block, false, 48);
    block.foreColor = [](Record record) { return record[f.deadhead] ? QColor(255, 0, 0) : QColor(); };
    GridColumn equipment = column("Equip", f.equipment, true, 0);
    // A credit is typed as the manual entry takes it: 415 is four hours fifteen.
    GridColumn credit = column("Pairing Credit", f.credit, true, 76);
    // The entry may arrive as text or as another kind of value, so it is made text before it is
    // normalized.
    credit.write = [](Record record, const Value& entry) {
        record.set(f.credit, normalizedDuration(entry.isText() ? entry.text() : valueText(entry)));
    };
    // Times of day follow the profile's clock; a text that is no time of day shows as it is.
    const auto timeOfDay = [this](const QString& header, const TextField& field) {
        GridColumn time = fitted(column(header, field), "00:00 AM");
        // Capturing the field by reference is sound because both callers pass members of
        // flightLogTable, which lives as long as the program. The clock preference is read anew
        // for each text.
        time.text = [this, &field](Record record) {
            const QString stored = record[field];
            return isTimeOfDay(stored) ? clockText(blockMinutes(stored), twelveHourClock(context().store))
                                       : stored;
        };
        return time;
    };
    // Eighteen columns share a window of fixed width, so the grid takes a smaller type.
    grid_.setFontSize(8);
    // The order matters beyond looks: the right-click handler below knows the equipment column by
    // its number, 18, so a column added or moved before it means changing that number.
    grid_.setColumns(
        {column("Pair #", f.pairing, false, 44), fitted(column("Date", f.date, true), "00/00/00"),
         column("Flt #", f.flight, false, 40), column("DH", f.deadhead, false, 28),
         column("Seg #", f.pairingSegment, false, 38), column("Acft #", f.tail, true, 44),
         column("Dep City", f.from, false, 52), timeOfDay("Dep Time", f.departs),
         column("Arr City", f.to, false, 50), timeOfDay("Arr Time", f.arrives), block,
         column("Total HF", f.pairingBlock, false, 48), credit, column("Takeoff", f.takeoff, true, 46),
         column("Inst App", f.instrumentApproach, true, 48), column("Night App", f.nightApproach, true, 58),
         column("Landing", f.landing, true, 48), equipment});
    grid_.onRightClick([this] {
        // The equipment column takes the aircraft type of the record above.
        const std::optional<Record> record = grid_.current();
        // Rows count from 1, so the first row has no record above it to copy from.
        const int row = grid_.activeRow();
        if (!record || grid_.activeColumn() != 18 || row < 2)
            return;
        record->set(f.equipment, grid_.view().at(row - 1)[f.equipment]);
    });
}

void LogWindow::connectKeys() {
    period_.onChange([this] { periodChanged(); });
    second_.onChange([this] { applyFilter(); });
    minutes_.onChange([this] { applyFilter(); });
    copyPairings_.onClick([this] { context().windows.open(copyPairingModule); });
    manual_.onClick([this] { context().windows.open(manualEntryModule); });
    statistics_.onClick([this] {
        // An open statistics window is brought forward, so a second one is not created.
        if (Window* open = context().windows.find("oStats"))
            open->bringToFront();
        else
            context().windows.open("flightstats", {bounds().top(), bounds().left()});
    });
    deleteLast_.onClick([this] { deleteLast(); });
    deleteUndated_.onClick([this] { deleteUndated(); });
    restore_.onClick([this] { restore(); });
    report_.onClick([this] {
        // The report takes the filter last applied, so in rolling hours it covers the span fixed
        // at that moment, not one reckoned from the time of printing.
        output::printReport(context(), "Pilotflightlog", {.table = &log(), .filter = recordFilter(filter_)});
    });
    pick_.onClick([this] { periodChanged(); });
    exit_.onClick([this] { close(); });
    // A change in the table, such as an edited cell, only renews the totals; it does not build a
    // new view or move the cut-off.
    keep(log().changed.connect([this] { showTotals(); }));
}

void LogWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addMethod("ngetjulian(date)", [](const QDate& date) { return dayNumber(date); });
    // A script sets dbegdate and denddate first, which merely stores them, and then calls this to
    // put the range in force.
    members.addMethod("updatefilter()", [this] { showRange(rangeBegins_, rangeEnds_); });
    members.addProperty(
        "dbegdate", [this] { return Value(rangeBegins_); },
        [this](const QDate& date) { rangeBegins_ = date; });
    members.addProperty(
        "denddate", [this] { return Value(rangeEnds_); }, [this](const QDate& date) { rangeEnds_ = date; });
    members.addProperty("cSelectStr", [this] { return period_.text(); });
    // This comes from the filter last applied, so it matches the records on show and does not
    // advance with the clock.
    members.addProperty("nbottomtime", [this] { return bottomStamp(filter_); });
    members.addMethod("DoFilter", [this] { applyFilter(); });
    members.addMethod("EnableCombo2", [this] { showSecondList(); });
    members.addMethod("AddFltTimes", [this] { showTotals(); });
    members.addMethod("cconverttime(minutes)",
                      [](double minutes) { return totalText(static_cast<int>(minutes)); });
    members.addProperty("nsaveli2", [this] { return rememberedYear_; });
    members.addProperty("nsaveli3", [this] { return rememberedMinutes_; });
    members.addProperty("crs1",
                        [this] { return listArray(yearList(context().desktop.clock.today().year())); });
    members.addProperty("crs2", [] { return listArray(offsetList()); });
}

// Refits the second and third lists to the period. Whether the minutes list is visible tells which
// mode was in force before, so that has to be read before the visibility is changed at the end.
// Going from January to February leaves the year as chosen, and going from 168 to 672 hours leaves
// the offset.
void LogWindow::showSecondList() {
    const auto period = static_cast<LogPeriod>(period_.index());
    const bool rolling = isRollingHours(period);
    const bool calendar = period_.index() <= static_cast<int>(LogPeriod::December);
    const bool wasRolling = minutes_.isVisible();
    // The years are filled in again only when the list held offsets or was hidden; the remembered
    // position then brings back the pilot's year.
    if (calendar && (wasRolling || !second_.isVisible())) {
        second_.setItems(yearList(context().desktop.clock.today().year()));
        second_.setIndex(rememberedYear_);
    } else if (rolling && !wasRolling) {
        // The list is taken to hold years only if its first entry is "All"; otherwise an offset's
        // position could be remembered as a year.
        if (!wasRolling && second_.isVisible() && second_.count() > 0 && second_.item(1) == "All")
            rememberedYear_ = std::max(1, second_.index());
        second_.setItems(offsetList());
        second_.setIndex(1);
        minutes_.setIndex(1);
    } else if (!calendar && !rolling && second_.isVisible() && !wasRolling) {
        // From a calendar period to one counted in days or dates, the list is merely hidden, so
        // its year is remembered here. Coming from rolling hours, the year was remembered on the
        // way in.
        rememberedYear_ = std::max(1, second_.index());
    }
    if (wasRolling && !rolling)
        rememberedMinutes_ = std::max(1, minutes_.index());
    second_.setVisible(calendar || rolling);
    secondLabel_.setVisible(calendar || rolling);
    secondLabel_.setCaption(rolling ? "From.." : "Year");
    second_.setFixedWidth(rolling ? 85 : 60);
    for (Control* control : {static_cast<Control*>(&plus_), static_cast<Control*>(&minutes_),
                             static_cast<Control*>(&minutesLabel_)})
        control->setVisible(rolling);
}

void LogWindow::periodChanged() {
    pick_.setVisible(false);
    // With nothing selected the period falls back to "All", so that the casts to LogPeriod get a
    // listed value.
    if (period_.index() < 1)
        period_.setIndex(1);
    const bool isRange = static_cast<LogPeriod>(period_.index()) == LogPeriod::DateRange;
    Window* dialog = context().windows.find(RangeDialog::published);
    // The range dialog belongs to the "Date Range" period and must not linger to apply its dates
    // over another one.
    if (dialog && !isRange)
        dialog->close();
    showSecondList();
    if (isRange) {
        // The range in force stays until the dialog's "Ok".
        if (!dialog) {
            // The dialog opens 10 to the right of the period list and 40 above its top; the
            // arguments are passed as top, then left.
            const QRect list = period_.bounds();
            context().windows.open(RangeDialog::module, {bounds().top() + list.top() - 40,
                                                         bounds().left() + list.left() + list.width() + 10});
        }
        return;
    }
    applyFilter();
}

void LogWindow::showRange(const QDate& begins, const QDate& ends) {
    rangeBegins_ = begins;
    rangeEnds_ = ends;
    // The period is set before the two calls below because both read it, and the dates before
    // applyFilter, which copies them into the filter.
    period_.setIndex(static_cast<int>(LogPeriod::DateRange));
    showSecondList();
    applyFilter();
    pick_.setVisible(true);
}

LogFilter LogWindow::currentFilter() const {
    // The clock is read once, so that date and minute belong to the same moment even around
    // midnight.
    const QDateTime now = context().desktop.clock.now();
    LogFilter filter{.period = static_cast<LogPeriod>(std::max(1, period_.index())),
                     .today = now.date(),
                     .minuteOfDay = now.time().hour() * 60 + now.time().minute(),
                     .rangeBegins = rangeBegins_,
                     .rangeEnds = rangeEnds_};
    if (isRollingHours(filter.period))
        filter.offsetMinutes = 60 * (std::max(1, second_.index()) - 1) + std::max(1, minutes_.index()) - 1;
    else if (second_.isVisible() && second_.index() > 1)
        filter.year = second_.text().toInt();
    return filter;
}

void LogWindow::applyFilter() {
    filter_ = currentFilter();
    // Ordering by day number puts the oldest day on top, where logTotals looks for the segment to
    // cut at the bottom stamp.
    grid_.show(TableView(log(), recordFilter(filter_), {f.dayNumber}));
    grid_.activateCell(1);
    showTotals();
}

void LogWindow::showTotals() {
    const LogTotals totals = logTotals(grid_.view(), filter_);
    flightTime_.setText(totalText(totals.flightMinutes));
    dutyTime_.setText(totalText(totals.dutyMinutes));
}

// Deletes from the end of what the filter shows, not from the end of the whole log.
void LogWindow::deleteLast() {
    const int n = segments_.integer();
    if (!dialogs::ask(context(), deleteCaption,
                      "Confirm you want to delete the last " + QString::number(n) +
                          " segments in the Pilot Flight Log?"))
        return;
    const TableView& shown = grid_.view();
    std::vector<int> numbers;
    // With 20 rows shown and 3 asked for, rows 18 to 20 go; with 5 shown and 30 asked for, the
    // start is held at 1 and all 5 go. Record numbers are gathered first, so the removal does not
    // alter the view while it is being walked.
    for (int row = std::max(1, shown.count() - n + 1); row <= shown.count(); ++row)
        numbers.push_back(shown.at(row).number());
    if (n >= shown.count())
        segments_.setNumber(shown.count());
    log().remove(std::move(numbers));
    periodChanged();
}

void LogWindow::deleteUndated() {
    if (!dialogs::ask(context(), deleteCaption,
                      "Confirm you want to delete all empty date segments from the PFL?"))
        return;
    // An unset filter has to be tested before it is called. Calendar months, a single year and the
    // date periods reject records without a valid date, so undated segments are removed only under
    // "All" with all years, or in rolling hours if their arrival stamp is late enough.
    const RecordFilter shown = recordFilter(filter_);
    log().removeIf(
        [&shown](Record record) { return !QDate(record[f.date]).isValid() && (!shown || shown(record)); });
    applyFilter();
}

void LogWindow::restore() {
    if (!dialogs::ask(context(), "Restore Pilot Flight Log",
                      "Confirm you want to restore the Pilot Flight Log"))
        return;
    const QString working = context().desktop.folders.working;
    // The folders are tried in this order, and the first whose database holds the flight log wins.
    // A folder without a database file is passed over before a store is opened on it.
    for (const QString& folder : {working + "/PM10_Backup", TableBackups(context()).folder()}) {
        if (!QFileInfo::exists(Store::databasePath(folder)))
            continue;
        Store backup(folder);
        if (Table* saved = backup.find(flightLogTable.tableName())) {
            // Clearing and refilling form one atomic step, so that a failure between them should
            // not leave the log empty. The backup store must outlive the copy, since the saved
            // table is found in it.
            context().store.atomically([&] {
                log().clear();
                log().appendFrom(*saved);
            });
            applyFilter();
            return;
        }
    }
    dialogs::warn(context(), "Restore Pilot Flight Log",
                  "No backup of the flight log was found, so the log is kept as it is.");
}

void LogWindow::closing() {
    // Windows opened from the log, or working with it, are closed along with it; those not open
    // are skipped.
    for (const char* name : {copyPairingPublished, "oManFltSegs", "oPdd", "oStats"}) {
        if (Window* window = context().windows.find(name))
            window->close();
    }
    if (Window* calendar = context().windows.find(calendarPublished))
        callMethod(*calendar, "ReleWindowItem", {Value(QString(module))});
}

// The report runs in the grid's day order. As in logTotals, deadheads count 0 minutes, but each
// flown segment counts with its whole block time, without the cut at the bottom stamp.
void addLogReport(Context& context) {
    output::addLayout(
        context,
        {
            .name = "Pilotflightlog",
            .title = "Pilot Flight Log",
            .table = flightLogTable.tableName(),
            .columns = {{"Pair #", f.pairing},
                        {"Date", f.date},
                        {"Flt #", f.flight},
                        {"DH", f.deadhead},
                        {"From", f.from},
                        {"Dep", f.departs},
                        {"To", f.to},
                        {"Arr", f.arrives},
                        {"Flown",
                         [](Record record) { return Value(record[f.deadhead] ? 0 : record[f.blockMinutes]); },
                         {},
                         output::Total::Sum,
                         [](double minutes) { return totalText(static_cast<int>(minutes)); }},
                        {"Acft #", f.tail},
                        {"Credit", f.credit}},
            .order = {f.dayNumber},
        });
}

} // namespace nb::pilotlog
