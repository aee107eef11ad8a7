/*
 * Shows the flight statistics as a column of readouts beside five frequency lists. The constructor
 * lays out the controls and then calls compute, which has computeStats refill the frequency tables
 * in the store, writes the captions and ends in showOrder. showOrder gives each grid fresh columns
 * and a new view in key or frequency order, according to inKeyOrder_. The order key only flips
 * that flag and shows the lists again, without recalculating. Several arrays are paired by
 * position, so their orders must stay in step.
 */
#include "pilotlog/statistics/stats_window.h"

#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/flightlog/log_window.h"
#include "pilotlog/profile/display_preferences.h"
#include "pilotlog/statistics/stat_tables.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::pilotlog {
namespace {

constexpr QColor orderColumn{210, 210, 210};

// Pads on the left but never cuts: 7 in width 3 becomes "  7", while a longer number keeps all its
// digits.
QString count(int number, int width = 10) {
    return QString::number(number).rightJustified(width, ' ');
}

/// A quotient in `width` characters with as many decimals as fit, at most `decimals`.
QString ratio(const std::optional<double>& value, int width, int decimals) {
    const double number = value.value_or(0);
    // Drops one decimal at a time until the text fits. In width 4 with 2 decimals, 12.34 is five
    // characters long and becomes "12.3"; in width 3 with 1 decimal, 12.3 ends up as " 12".
    for (int places = decimals; places > 0; --places) {
        const QString text = QString::number(number, 'f', places);
        if (text.size() <= width)
            return text.rightJustified(width, ' ');
    }
    // Without decimals there is nothing left to drop, so a whole number wider than the column is
    // given in full.
    return QString::number(number, 'f', 0).rightJustified(width, ' ');
}

// One readout: its caption and the function that makes its text from the computed figures.
struct Figure {
    const char* caption;
    std::function<QString(const FlightStats&)> text;
};

// The order here is the order on screen. layOut makes one label for each entry and compute fills
// the labels by the same index, so a new figure needs only a new entry.
const Figure figures[]{
    {"Flight Time:", [](const FlightStats& s) { return statTime(s.flightMinutes); }},
    {"Deadhead Time:", [](const FlightStats& s) { return statTime(s.deadheadMinutes); }},
    {"Takeoffs:", [](const FlightStats& s) { return count(s.takeoffs); }},
    {"Landings:", [](const FlightStats& s) { return count(s.landings); }},
    {"Flight Segments:", [](const FlightStats& s) { return count(s.segments); }},
    {"Average Segment Time:",
     [](const FlightStats& s) { return statTime(average(s.flightMinutes, s.segments)); }},
    {"Min Segment Time:", [](const FlightStats& s) { return statTime(s.shortestSegment); }},
    {"Max Segment Time:", [](const FlightStats& s) { return statTime(s.longestSegment); }},
    {"Average Credit/Day:", [](const FlightStats& s) { return statTime(average(s.creditMinutes, s.days)); }},
    {"Average Hardfly/Day:", [](const FlightStats& s) { return statTime(average(s.flightMinutes, s.days)); }},
    {"Average Segments/Day:", [](const FlightStats& s) { return ratio(average(s.segments, s.days), 3, 1); }},
    {"PFD:", [](const FlightStats& s) { return statTime(s.dutyMinutes); }},
    {"Max Segments/Day:", [](const FlightStats& s) { return QString::number(s.mostSegmentsInADay); }},
    {"Average Trip Length:", [](const FlightStats& s) { return ratio(average(s.days, s.trips), 4, 2); }},
    {"Average Trip Credit:",
     [](const FlightStats& s) { return statTime(average(s.creditMinutes, s.trips)); }},
    {"Min Turn Time:", [](const FlightStats& s) { return statTime(s.shortestTurn); }},
    {"Max Turn Time:", [](const FlightStats& s) { return statTime(s.longestTurn); }},
    {"Avg Turn Time:", [](const FlightStats& s) { return statTime(average(s.turnMinutes, s.turns)); }},
    {"Max Layover:", [](const FlightStats& s) { return statTime(s.longestLayover); }},
    {"Min Layover:", [](const FlightStats& s) { return statTime(s.shortestLayover); }},
    {"Total Layover Time:", [](const FlightStats& s) { return statTime(s.layoverMinutes); }},
};

} // namespace

StatsWindow::StatsWindow(Context& context, const Arguments& arguments)
    : Window(context, "Flight Statistics Form") {
    setName("Form1");
    followHintsPreference(*this);
    setFrame(Frame::CloseOnly);
    layOut();
    recalculate_.onClick([this] { compute(); });
    order_.onClick([this] { toggleOrder(); });
    exit_.onClick([this] { close(); });
    exit_.setAccessKey('X');
    for (Key* graph : {&graph1_, &graph2_})
        graph->setEnabled(false);
    // The optional arguments are a top and a left position, shifted by 105 and 95. A top of 300
    // gives 195, and 100 gives 20, the least allowed. Without a numeric second argument the left
    // is 0, and without a numeric first one the window is not moved.
    if (!arguments.empty() && arguments[0].isNumber()) {
        const int top = std::max(20, static_cast<int>(arguments[0].number()) - 105);
        const int left = arguments.size() > 1 && arguments[1].isNumber()
                             ? static_cast<int>(arguments[1].number()) - 95
                             : 0;
        moveTo(left, top);
    }
    // Needs layOut to have run, because it writes to the labels collected there.
    compute();
}

void StatsWindow::layOut() {
    Form form;
    for (const Figure& figure : figures) {
        auto& value = add<Label>("Label" + QString::number(values_.size() + 1));
        value.setReadout(10);
        form.add(figure.caption, value);
        values_.push_back(&value);
    }
    const auto titled = [this](const char* title, TableGrid& grid) {
        // These names begin at Label30, clear of Label1 to Label21 used by the figures. A
        // thirtieth figure would take the name Label30 as well.
        auto& rows = add<Label>("Label" + QString::number(30 + rowCounts_.size()));
        rows.setQuiet();
        // The braced lists below are evaluated from left to right, so the labels are collected as
        // tails, layovers, landings, pairs. compute relies on that order.
        rowCounts_.push_back(&rows);
        return Group{title, Column{Grow{grid}, rows}};
    };
    // The keys stand beside the lists rather than below them, so that the window fits a small screen.
    Row{
        Group{"Totals", form},
        Grow{Grid{{titled("Aircraft # Freq", tails_), titled("Layover City Freq", layovers_)},
                  {titled("Land City Freq", landings_), titled("City Pair Freq", pairs_)}}},
        Column{Group{"Equip Freq", types_}, Stretch{}, recalculate_, order_, Row{graph1_, graph2_}, exit_},
    }
        .attachTo(*this);
    for (TableGrid* grid : {&tails_, &layovers_, &landings_, &pairs_, &types_}) {
        grid->setReadOnly();
        grid->setMinimumSize(220, 140);
    }
    // Comes after the loop so that it has the last word over the minimum height of 140 set there.
    types_.setFixedSize(240, 110);
}

void StatsWindow::compute() {
    // When no log window is found, the cast of a null pointer gives null and the whole flight log
    // is measured. Otherwise the figures cover just the segments which that window shows.
    const auto* log = dynamic_cast<LogWindow*>(context().windows.find(LogWindow::published));
    // Sorted by day number because computeStats counts days by changes of date from row to row.
    const TableView all(context().store[flightLogTable], {}, {flightLogTable.dayNumber});
    stats_ = computeStats(context().store, log ? log->shown() : all);
    for (std::size_t k = 0; k < values_.size(); ++k)
        values_[k]->setCaption(figures[k].text(stats_));
    // Must match the order in which layOut makes the row labels. The equipment list has no such
    // label and so is absent.
    const CountSchema* counted[]{&tailCounts, &layoverCounts, &landingCounts, &cityPairCounts};
    for (std::size_t k = 0; k < rowCounts_.size(); ++k)
        rowCounts_[k]->setCaption("Rows: " + count(context().store[*counted[k]].count(), 3));
    // Each calculation returns to key order. The caption names the order that the next press
    // brings, not the present one.
    inKeyOrder_ = true;
    order_.setCaption("Sort on Freq Descending");
    // The tables behind the grids have been emptied and refilled, so the grids need new views.
    showOrder();
}

// Ties each grid to its table and key heading. The last value asks for a time column, which only
// the layover list gets.
std::vector<StatsWindow::List> StatsWindow::lists() {
    return {{&tails_, &tailCounts, "Acft #", false},
            {&layovers_, &layoverCounts, "City", true},
            {&landings_, &landingCounts, "City", false},
            {&pairs_, &cityPairCounts, "City Pair", false},
            {&types_, &typeCounts, "Equip", false}};
}

void StatsWindow::showOrder() {
    for (const List& list : lists()) {
        const CountSchema& schema = *list.schema;
        std::vector<GridColumn> columns{{.header = list.keyHeader, .field = schema.key.name()},
                                        {.header = "Freq", .field = schema.frequency.name(), .width = 50}};
        // The list holds its schema as a CountSchema, which has no time text, so the field is
        // named through layoverCounts. That holds as long as hasTime is set for that list alone.
        if (list.hasTime)
            columns.push_back({.header = "Time", .field = layoverCounts.timeText.name(), .width = 60});
        list.grid->setColumns(std::move(columns));
        Table& table = context().store[schema];
        TableView view = inKeyOrder_ ? TableView(table, {}, {schema.key})
                                     : TableView(table, {}, {descending(schema.frequency)});
        // The most frequent row is the one a reader of the list looks at first.
        if (!inKeyOrder_ && view.count() > 0)
            table.goTo(view.at(1).number());
        // The view is moved away here, so the first row had to be read from it before this.
        list.grid->show(std::move(view));
    }
    // The columns have just been built without marks, so the marks have to follow.
    markHeadings(inKeyOrder_);
}

// Column 1 is the key and column 2 the frequency. Both are set on every call, so the mark of the
// former order is cleared as the new one is made; the time column stays unmarked.
void StatsWindow::markHeadings(bool keyOrder) {
    const auto mark = [](bool on) {
        // Captures the flag by value, as the colour function is stored in the column and can run
        // after this method has returned.
        return [on](GridColumn& column) {
            column.headerBold = on;
            column.backColor = [on](Record) { return on ? orderColumn : QColor(255, 255, 255); };
        };
    };
    for (const List& list : lists()) {
        list.grid->changeColumn(1, mark(keyOrder));
        list.grid->changeColumn(2, mark(!keyOrder));
    }
}

void StatsWindow::toggleOrder() {
    inKeyOrder_ = !inKeyOrder_;
    order_.setCaption(inKeyOrder_ ? "Sort on Freq Descending" : "Sort on Equip/Apt ID/Acft #");
    showOrder();
    // Moves by minus two screens of rows: with 6 rows fitting, by -12. The equipment list is left
    // out.
    for (TableGrid* grid : {&tails_, &layovers_, &landings_, &pairs_})
        grid->scrollRows(-2 * grid->rowsThatFit());
}

void StatsWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addProperty("lsortalpha", [this] { return inKeyOrder_; });
    members.addMethod("CalcFlightStats", [this] { compute(); });
    members.addMethod("SortOnAlpha", [this] {
        // Setting the flag to false first makes the toggle end in key order, whatever the order
        // was before.
        inKeyOrder_ = false;
        toggleOrder();
    });
    // Only marks the headings: the lists keep their order.
    members.addMethod("SetHeadings(lorder)", [this](bool keyOrder) { markHeadings(keyOrder); });
    members.addMethod("converttime(minutes)", [](double minutes) { return statTime(minutes); });
}

} // namespace nb::pilotlog
