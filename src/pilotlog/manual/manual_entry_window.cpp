/*
 * Runs the window in which a pairing's segments are staged in a grid and then added to the flight
 * log. The constructor lays out the controls, gives the columns their write functions and connects
 * the handlers. After that an edit goes to the staged table, either straight to its field or
 * through the entry functions, which may also fill the next row. The staged table in the store is
 * the state the handlers share, so a handler that adds or removes rows must bring the grid, the
 * captions and the enabled keys up to date afterwards.
 */
#include "pilotlog/manual/manual_entry_window.h"

#include "dates/pickers.h"
#include "dialogs/dialogs.h"
#include "pilotlog/calendar/calendar_window.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_times.h"
#include "pilotlog/flightlog/log_window.h"
#include "pilotlog/manual/segment_entry.h"
#include "pilotlog/names.h"
#include "pilotlog/pairings/trip_pages.h"
#include "pilotlog/profile/display_preferences.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::pilotlog {
namespace {

const StagedSegmentSchema& s = stagedSegmentTable;

constexpr int windowWidth = 1022;
constexpr int lowestHeight = 220;
// Positions in the list given to setColumns, counted from 1 and including the hidden column 16.
// Moving or inserting a column there means changing these numbers, or the right-click, the wheel
// and the tips act on the wrong field.
constexpr int dateColumn = 2, flightColumn = 3, tailColumn = 6, layCityColumn = 15, equipmentColumn = 21;
const QColor deadheadRed(255, 0, 0);

// An entry that is no text counts as empty, so the write functions below need not check its kind.
QString textOf(const Value& entry) {
    return entry.isText() ? entry.text() : QString();
}

GridColumn column(const QString& header, const FieldHandle& field, int width, bool editable = true) {
    return {.header = header, .field = field.name(), .width = width, .editable = editable};
}

/// A column of three capitals, an airport.
GridColumn airportColumn(const QString& header, const TextField& field, int width) {
    GridColumn airport = column(header, field, width);
    // The lambda keeps a reference to the field, so the field must outlive the grid; those passed
    // in belong to the staged segment schema. Trimming comes before cutting: " lgax" is stored as
    // LGA.
    airport.write = [&field](Record row, const Value& entry) {
        row.set(field, textOf(entry).trimmed().toUpper().left(3));
    };
    return airport;
}

/// A column of a duration, tidied when the user leaves it.
GridColumn durationColumn(const QString& header, const TextField& field, int width) {
    GridColumn duration = column(header, field, width);
    duration.write = [&field](Record row, const Value& entry) {
        // normalizedDuration throws for text that is no duration, before the row is touched.
        // Typing 415 stores " 4.15".
        row.set(field, normalizedDuration(textOf(entry)));
    };
    return duration;
}

/// A column of a time of day, four digits.
GridColumn timeColumn(const QString& header, const TextField& field, int width) {
    GridColumn time = column(header, field, width);
    time.write = [&field](Record row, const Value& entry) {
        const QString typed = textOf(entry).trimmed();
        // Empty text is let through so that a time can be cleared again. 2400 and 960 are refused,
        // and the row keeps its old time.
        if (!typed.isEmpty() && !isTimeOfDay(typed))
            throw Error("A time of day is four digits, from 0000 to 2359.");
        row.set(field, typed);
    };
    return time;
}

QString plural(const QString& caption, int count) {
    return caption + (count == 1 ? "" : "s");
}

} // namespace

ManualEntryWindow::ManualEntryWindow(Context& context)
    : Window(context, "Manual Pairing Flight Segment Entry") {
    setName("ManSegEntry");
    followHintsPreference(*this);
    setFrame(Frame::CloseOnly);
    layOut();
    setColumns();
    connectGrid();
    connectKeys();
    // Called by hand once: the add and delete keys are created without captions and get them here,
    // before the spinner has changed.
    spinnerChanged();
    enableDeleteAndSave();
    context.store.select(&rows());
}

// Looks the table up in the store at each call; the window keeps no pointer to it.
Table& ManualEntryWindow::rows() const {
    return context().store[stagedSegmentTable];
}

void ManualEntryWindow::layOut() {
    Column{
        Grow{grid_},
        Row{spinnerLabel_, count_, add_, delete_, Stretch{}, wheelNote_, readOnlyNote_},
        Row{"Pairing #:", pairing_, pairingNote_, Stretch{}, "Pairing Credit:", credit_, calc_},
        Row{save_, deleteAll_, Stretch{}, fromCalendar_},
        // The long caption has a line of its own, so that the window's fixed width never cuts it.
        Row{deleteAfter_, Stretch{}},
    }
        .attachTo(*this);
    widget()->setFixedWidth(windowWidth);
    setMinimumSize(0, lowestHeight);
    grid_.setMinimumSize(0, 240);
    // Twenty columns share a window of fixed width, so the grid takes a smaller type.
    grid_.setFontSize(8);
    pairing_.setMaxLength(4);
    pairing_.setUpperCase();
    // The pattern also matches empty text, so the box may be cleared.
    pairing_.setPattern("[A-Za-z0-9]*");
    pairing_.setWidthInDigits(5);
    pairing_.setToolTip("Empty flight segments populated when this control loses focus");
    credit_.setWidthInDigits(6);
    credit_.setNumberLook();
    credit_.setToolTip("Enter Pairing Credit");
    for (Label* note : {&pairingNote_, &wheelNote_, &readOnlyNote_})
        note->setQuiet();
    Table& profile = context().store[profileTable];
    // The check box is bound to a profile field, so an empty profile is given a record first for
    // the binding to work on.
    if (profile.isEmpty())
        profile.append();
    deleteAfter_.bind(profile, profileTable.deleteAddedPairing);
    save_.setPrimary();
}

// Columns that need more than a plain field are built first, then all are passed in one list. The
// order of that list sets the column numbers used by the constants above.
void ManualEntryWindow::setColumns() {
    GridColumn deadhead = column("DH", s.deadhead, 28);
    GridColumn block = durationColumn("Flt Time", s.block, 50);
    // An invalid QColor is returned for a segment that is no deadhead, which names no colour of
    // its own for the cell.
    block.foreColor = [](Record row) { return row[s.deadhead] ? deadheadRed : QColor(); };
    block.exactColors = true;
    GridColumn arrival = airportColumn("Arr City", s.to, 50);
    // Replaces the write function from airportColumn, because the city must also become the
    // departure city of the next row. enterArrivalCity does the same trimming and cutting to three
    // capitals.
    arrival.write = [](Record row, const Value& entry) {
        enterArrivalCity(row.table(), row.number(), textOf(entry));
    };
    GridColumn ground = column("Gnd Time", s.ground, 54);
    // The result is kept for the script property cnextdeptime. A refused entry throws before the
    // assignment, so the earlier departure stays.
    ground.write = [this](Record row, const Value& entry) {
        nextDeparture_ = enterGroundTime(row.table(), row.number(), textOf(entry));
    };
    GridColumn layover = column("Layover", s.layover, 48);
    // Anything but a flag that is true clears the layover.
    layover.write = [](Record row, const Value& entry) {
        enterLayover(row.table(), row.number(), entry.isFlag() && entry.flag());
    };
    GridColumn tail = column("Acft #", s.tail, 46);
    tail.headerToolTip = "Right-click to copy from previous segment";
    // Hidden and read-only, yet it still counts as a column: those after it keep their numbers,
    // and pointerMoved has to step over it.
    GridColumn hidden = column({}, s.layoverMinutes, 0, false);
    hidden.visible = false;
    grid_.setColumns({column("Pairing #", s.pairing, 56),
                      column("Date", s.date, 76),
                      column("Flt #", s.flight, 46),
                      deadhead,
                      column("Seg #", s.pairingSegment, 40),
                      tail,
                      airportColumn("Dep City", s.from, 52),
                      timeColumn("Dep Time", s.departs, 54),
                      arrival,
                      timeColumn("Arr Time", s.arrives, 52),
                      block,
                      ground,
                      column("Tot Block", s.dayBlock, 56, false),
                      layover,
                      airportColumn("Lay City", s.layoverCity, 48),
                      hidden,
                      column("Takeoff", s.takeoff, 46),
                      column("Inst App", s.instrumentApproach, 48),
                      column("Night App", s.nightApproach, 56),
                      column("Landing", s.landing, 48),
                      column("Equip", s.equipment, 0)});
    resetGrid();
}

// The wheel and the clicks go by the active cell, whereas the move out of the lay city goes by the
// column under the pointer. The tips use both.
void ManualEntryWindow::connectGrid() {
    grid_.onWheel([this](int direction) {
        if (grid_.activeColumn() == dateColumn)
            moveDate(direction);
    });
    grid_.onMouseDown([this](const MousePress& press) {
        // A plain left click changes nothing. With Shift and Alt both held, Shift is tested first
        // and the date moves one day forward.
        if (press.button != MouseButton::Left || grid_.activeColumn() != dateColumn)
            return;
        if (includes(press.held, Held::Shift))
            moveDate(1);
        else if (includes(press.held, Held::Alt))
            moveDate(-1);
    });
    grid_.onRightClick([this] { copyFromPrevious(); });
    grid_.onMouseMove([this](const MousePress& move) { pointerMoved(grid_.columnAt(move.position)); });
    grid_.setToolTip([this] { return gridTip(); });
    // The flag is set when the row changes while the aircraft number column is active, and it
    // stays set for the life of the window. It only selects the wording in gridTip.
    grid_.onRowChange([this] {
        if (grid_.activeColumn() == tailColumn)
            tailHadFocus_ = true;
    });
}

void ManualEntryWindow::connectKeys() {
    count_.onChange([this] { spinnerChanged(); });
    add_.onClick([this] { addRows(); });
    delete_.onClick([this] { deleteRows(); });
    // Only rows with an empty pairing number are filled, so numbers already typed survive. The
    // table changes outside the grid, hence the refresh.
    pairing_.onLeave([this] {
        fillPairingNumbers(rows(), pairing_.text().trimmed());
        grid_.refresh();
    });
    // refusalToAdd has a text to give in the refused case: durationEntry accepts blank text, and
    // what it refuses makes normalizedDuration throw as well.
    credit_.onLeave([this] {
        // A credit that is no duration stays as typed, so that it can be mended.
        if (const std::optional<QString> duration = durationEntry(credit_.text()))
            credit_.setText(*duration);
        else
            dialogs::warn(context(), "Pairing Credit", *refusalToAdd(credit_.text()));
    });
    calc_.onClick([this] { calculate(); });
    save_.onClick([this] { saveToLog(); });
    deleteAll_.onClick([this] { deleteAll(); });
    fromCalendar_.onClick([this] { addFromCalendar(); });
}

void ManualEntryWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addProperty("cnextdeptime", [this] { return nextDeparture_; });
    // Writes the trip days by which CalcDayBlocks groups its sums, so a script that changed a
    // layover calls this one first.
    members.addMethod("UpdateTripDayNumbers", [this] { updateTripDays(rows(), credit_.text()); });
    members.addMethod("CalcDayBlocks(lcredit)", [this](const Value& intoCredit) {
        // With no argument the total goes into the credit box; only an explicit false leaves the
        // box as it is.
        const QString total = calcDayBlocks(rows());
        if (!intoCredit.isFlag() || intoCredit.flag())
            credit_.setText(total);
        grid_.refresh();
    });
    members.addMethod("EnableDeleteAndSave", [this] { enableDeleteAndSave(); });
    members.addMethod("ResetGrid", [this] { resetGrid(); });
    // An invalid date gives 0 and is not passed on to dayNumber.
    members.addMethod("ngetjulian(date)",
                      [](const QDate& date) { return date.isValid() ? dayNumber(date) : 0; });
    members.addMethod("chrmintonmin(text)", [](const QString& text) { return entryMinutes(text); });
    // The point is put in unless the second argument is true: 135 gives "02.15", or "0215" without
    // the point.
    members.addMethod("nmintochrmin(minutes, nopoint)", [](double minutes, const Value& noPoint) {
        return entryTime(static_cast<int>(minutes), !(noPoint.isFlag() && noPoint.flag()));
    });
}

void ManualEntryWindow::spinnerChanged() {
    const int n = count_.integer();
    add_.setCaption(plural("Add " + QString::number(n) + " Flight Segment", n));
    delete_.setCaption(plural("Delete " + QString::number(n) + " Flight Segment", n));
    // With three rows staged and four on the spinner the key is off. This depends on the row count
    // too, so the handlers that add or remove rows call spinnerChanged again.
    delete_.setEnabled(n <= rows().count());
}

void ManualEntryWindow::enableDeleteAndSave() {
    const bool any = !rows().isEmpty();
    deleteAll_.setEnabled(any);
    save_.setEnabled(any);
    // The credit belongs to the staged pairing, so it goes when the last row does. Code that still
    // needs the credit must read it before calling this.
    if (!any)
        credit_.setText({});
}

void ManualEntryWindow::resetGrid() {
    grid_.show(rows());
}

void ManualEntryWindow::moveDate(int days) {
    std::optional<Record> row = grid_.current();
    if (!row)
        return;
    // An empty date counts from today: one step forward on 31 March gives 1 April.
    const QDate date = (*row)[s.date];
    row->set(s.date, (date.isValid() ? date : context().desktop.clock.today()).addDays(days));
}

// The active column decides what is copied. The lay city takes the arrival city of its own row,
// while date, flight, aircraft number and equipment take the value of the row above. Other columns
// stay unchanged.
void ManualEntryWindow::copyFromPrevious() {
    std::optional<Record> row = grid_.current();
    if (!row)
        return;
    const int column = grid_.activeColumn();
    if (column == layCityColumn) {
        row->set(s.layoverCity, (*row)[s.to].trimmed().toUpper());
        return;
    }
    // The first row has none above it. Returning here keeps the lookup below from asking for row
    // 0; the date column offers the calendar instead.
    if (row->number() == 1) {
        if (column == dateColumn)
            pickFirstDate(*row);
        return;
    }
    const Record previous = rows().at(row->number() - 1);
    // Pointers to the common FieldHandle type let fields of different kinds be copied by the same
    // value call.
    const std::map<int, const FieldHandle*> copied{{dateColumn, &s.date},
                                                   {flightColumn, &s.flight},
                                                   {tailColumn, &s.tail},
                                                   {equipmentColumn, &s.equipment}};
    if (const auto field = copied.find(column); field != copied.end())
        row->setValue(*field->second, previous.value(*field->second));
}

void ManualEntryWindow::pickFirstDate(Record row) {
    // The calendar stands a little to the right of the date column, just below the first row.
    const QPoint at(left() + grid_.left() + 90, top() + grid_.top() + grid_.cellTop(1) + 60);
    const QDate picked =
        dates::pickDate(context(), {.start = row[s.date], .caption = "Select Pairing Start Date", .at = at});
    // An invalid date leaves the row's date as it was.
    if (picked.isValid())
        row.set(s.date, picked);
}

// The lay city is filled by the layover box or a right-click: a pointer coming over its column
// moves the focus on, as a Tab would, so that typing does not land there by chance.
void ManualEntryWindow::pointerMoved(int column) {
    // True only on the step into the column. The previous column must be compared before the next
    // line overwrites it, or the focus would not move at all.
    const bool entered = column == layCityColumn && hoveredColumn_ != layCityColumn;
    hoveredColumn_ = column;
    if (!entered || grid_.activeRow() < 1)
        return;
    // The search starts from the active cell and not from the pointer. From column 15 it skips the
    // hidden 16 and lands on 17; past the last column the focus stays where it is.
    int next = grid_.activeColumn() + 1;
    while (next <= grid_.columnCount() && !grid_.column(next).visible)
        ++next;
    if (next <= grid_.columnCount())
        grid_.activateCell(grid_.activeRow(), next);
}

QString ManualEntryWindow::gridTip() const {
    // The lay city and the aircraft number have hints of their own cells; the rest follow the
    // active cell.
    if (hoveredColumn_ == layCityColumn)
        return "Right-click to copy arrival airport ID";
    // The first row has no previous segment, so tips about copying from one are held back there.
    const bool below = grid_.activeRow() > 1;
    if (hoveredColumn_ == tailColumn && below)
        return tailHadFocus_ ? "Right-click to copy acft # from previous segment"
                             : "Right-click to copy from pervious segment";
    const int column = grid_.activeColumn();
    if (below &&
        (column == dateColumn || column == flightColumn || column == tailColumn || column == equipmentColumn))
        return "Right-click on field to copy entry from the previous segment";
    return {};
}

void ManualEntryWindow::addRows() {
    // The result is the number of the first new row, where typing is to begin. The grid is
    // refreshed before that cell is activated, since the rows were added to the table and not
    // through the grid.
    const int first = addStagedRows(context().store, count_.integer());
    grid_.refresh();
    grid_.activateCell(first, 1);
    spinnerChanged();
    enableDeleteAndSave();
}

void ManualEntryWindow::deleteRows() {
    deleteLastStagedRows(rows(), count_.integer());
    resetGrid();
    spinnerChanged();
    enableDeleteAndSave();
}

void ManualEntryWindow::deleteAll() {
    rows().clear();
    resetGrid();
    spinnerChanged();
    enableDeleteAndSave();
}

// The total adds the block of each row, whatever trip day the row carries.
void ManualEntryWindow::calculate() {
    credit_.setText(calcDayBlocks(rows()));
    grid_.refresh();
}

void ManualEntryWindow::saveToLog() {
    // Checked here so that a refusal appears as a notice with the focus back on the box;
    // addStagedToLog makes the same check but throws.
    if (const auto refusal = refusalToAdd(credit_.text())) {
        context().prompts.notice(*refusal, 2);
        credit_.setFocus();
        return;
    }
    // The credit must be read before enableDeleteAndSave, which empties the box if the rows were
    // deleted after saving.
    addStagedToLog(context().store, credit_.text(), deleteAfter_.isChecked());
    resetGrid();
    spinnerChanged();
    enableDeleteAndSave();
    // The log is refreshed only if it is open; otherwise find gives null and there is nothing to
    // redraw.
    if (auto* log = context().windows.find<LogWindow>(LogWindow::published))
        log->refreshShown();
}

// Offers the trips that start in the month selected in the open calendar, one question at a time.
// A no leads to the next trip, and the first yes is built and ends the loop.
void ManualEntryWindow::addFromCalendar() {
    Window* calendar = context().windows.find(calendarPublished);
    if (!calendar)
        return;
    Store& store = context().store;
    // find returns a plain Window, while selectedMonth belongs to CalendarWindow, so the type is
    // checked first.
    auto* flightCalendar = dynamic_cast<CalendarWindow*>(calendar);
    if (!flightCalendar)
        return;
    const int month = flightCalendar->selectedMonth();
    Table& days = store[dayTable];
    for (const int number : tripStartsInBidMonth(store, month)) {
        const Record day = days.at(number);
        const QString activity = day[dayTable.activity].trimmed();
        const QDate date = day[dayTable.date];
        if (!dialogs::ask(context(), "Select Pairing",
                          "Generate for: " + activity + " on " + context().windows.shownDate(date) + "?"))
            continue;
        // The staged rows are cleared only after a yes, so declining all offers leaves them as
        // they were.
        rows().clear();
        days.goTo(number);
        try {
            addTripPages(store, day, date, isOverlap(day.value(dayTable.overlapTrip)));
        } catch (const Error&) {
            // Rows added before the error are removed, so that half a pairing cannot be saved to
            // the log.
            rows().clear();
            dialogs::showBrief(context(), "Problem encountered while attempting to add " + activity + "!",
                               "Cannot add " + activity, 9);
        }
        // One attempt ends the offers, whether it succeeded or failed.
        break;
    }
    resetGrid();
    grid_.scrollRows(-10);
    spinnerChanged();
    enableDeleteAndSave();
}

} // namespace nb::pilotlog
