/*
 * Runs the window that lists the saved pairs and lets the user sort, chart, print and delete them.
 * The grid shows the stored table itself, so a new order or a deletion acts on the saved records
 * and not on a copy. A change of the sort options goes through the hidden sort key to sort(),
 * which also settles the current row. That current record feeds the tips, the deletion and the
 * drive-time window. Deleting and closing also tell the distance window, if it is open, that the
 * pairs have changed.
 */
#include "travel/pairs/pairs_window.h"

#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "travel/arguments.h"
#include "travel/data/distance_tables.h"
#include "travel/distance/distance_window.h"
#include "travel/drive/drive_time_window.h"

#include <QWidget>

namespace nb::travel {
namespace {

constexpr int windowWidth = 560;
constexpr int designedHeight = 420;
constexpr int lowest = 200;
// Added to the opener's left and top edges: an opener at left 200 and top 100 puts this window at
// 201 and 135.
constexpr QPoint besideOpener{1, 35};
constexpr int keyLength = 3;

QString distanceText(Record pair, const NumberField& field) {
    return groupedText(pair[field]);
}

} // namespace

// The steps depend on their order: the grid needs its columns and table before sort() can refresh
// it and activate a row, and the handlers are connected before that first sort.
SavedPairsWindow::SavedPairsWindow(const tools::Suite& suite, const Arguments& arguments)
    : Window(suite.context, "Saved Waypoint Pairs"), pairs_(suite.context.store[distancePairs]) {
    setName("WPTPAIRS");
    setIcon(":/travel/plane.svg");
    setFrame(Frame::NoMaximize);
    layOut();
    connect();
    place(arguments);
    sort();
    delete_.setEnabled(!pairs_.isEmpty());
    onClose([this] { closing(); });
}

void SavedPairsWindow::layOut() {
    // The colour flags can be edited in the grid. The KM flag cannot, since changing it alone
    // would give the stored distances another unit without converting them.
    const auto flag = [](const char* header, const FlagField& field, bool editable) {
        return GridColumn{.header = header,
                          .field = field.name(),
                          .width = 52,
                          .editable = editable,
                          .alignment = Qt::AlignCenter};
    };
    grid_.setColumns({
        {.header = "Waypoint Pair", .field = distancePairs.key.name(), .foreColor = pairColor},
        {.header = "Flight Dist",
         .field = distancePairs.airDistance.name(),
         .width = 80,
         .text = [](Record pair) { return distanceText(pair, distancePairs.airDistance); }},
        {.header = "Driving Dist",
         .field = distancePairs.driveDistance.name(),
         .width = 80,
         .text = [](Record pair) { return distanceText(pair, distancePairs.driveDistance); }},
        flag("Red", distancePairs.red, true),
        flag("Green", distancePairs.green, true),
        flag("Blue", distancePairs.blue, true),
        flag("Purple", distancePairs.purple, true),
        flag("KM", distancePairs.inKilometres, false),
    });
    grid_.show(pairs_);
    chart_.setIcon(":/icons/chart.svg");
    print_.setIcon(":/icons/print.svg");
    // The key stays hidden, yet it is still needed: the option groups click it to sort.
    sort_.setVisible(false);
    Column{
        Grow{grid_},
        Row{Group{"Chart", Column{group_, values_, units_}}, Stretch{},
            Column{Group{"Sort by", Column{sortBy_, direction_}}, Stretch{}}},
        Row{chart_, print_, Stretch{}, driveTime_, delete_, sort_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    widget()->setMinimumHeight(lowest);
    // A height of 0 or less counts as not saved and gives the designed 420. A saved 150 is raised
    // to the lowest height, 200.
    const int height = context().store.get(pairsHeight);
    resize(windowWidth, height > 0 ? std::max(height, lowest) : designedHeight);
}

void SavedPairsWindow::connect() {
    chart_.onClick([this] { chart(); });
    chart_.setToolTip([this] { return pairChartTip(choice()); });
    print_.onClick([this] { print(); });
    delete_.onClick([this] { deleteCurrent(); });
    delete_.onRightClick([this] { deleteAll(); });
    delete_.setToolTip([this] {
        return lib::eitherTip("Click to Delete " + lib::quoted(currentKey()),
                              "Right-click to delete entire list");
    });
    driveTime_.onClick([this] { openDriveTime(); });
    driveTime_.setToolTip([this] { return "Calculate drive time for " + lib::quoted(currentKey()); });
    sort_.onClick([this] { sort(); });
    // Both option groups go through the same key, so a change of field and a change of direction
    // run the same sort().
    for (OptionGroup* order : {&sortBy_, &direction_})
        order->onChange([this] { sort_.click(); });
    grid_.onRowChange([this] { rowChanged(); });
    reopenTimer_.onTick([this] { driveTime_.click(); });
    // Pairs saved by the distance window while the list is open may be deleted at once.
    keep(pairs_.changed.connect([this] { delete_.setEnabled(!pairs_.isEmpty()); }));
}

void SavedPairsWindow::place(const Arguments& arguments) {
    const Value top = argumentAt(arguments, 0);
    const Value left = argumentAt(arguments, 1);
    // Both edges must be numbers; with only one of them the window is not moved.
    if (top.isNumber() && left.isNumber())
        moveTo(static_cast<int>(left.number()) + besideOpener.x(),
               static_cast<int>(top.number()) + besideOpener.y());
    const Value hidden = argumentAt(arguments, 2);
    if (hidden.isFlag() && hidden.flag()) {
        startHidden();
        setState(WindowState::Minimized);
    }
}

// The option positions match the enum values, which start at 1. The clamp keeps a position outside
// the options from becoming an invalid enum value: 0 becomes the first option. For the units,
// anything but 2 means miles.
PairChartChoice SavedPairsWindow::choice() const {
    return {.group = static_cast<PairGroup>(std::clamp(group_.chosen(), 1, 5)),
            .values = static_cast<PairValues>(std::clamp(values_.chosen(), 1, 3)),
            .inKilometres = units_.chosen() == 2};
}

// The current record may be read only when the table has one, so an empty list gives an empty key,
// and the tips then quote nothing.
QString SavedPairsWindow::currentKey() const {
    return pairs_.isEmpty() ? QString() : QString(pairs_.current()[distancePairs.key]);
}

// Option 2 sorts by the pair's key, anything else by the flight distance. The new order leaves the
// first row active. An empty list has no cell to activate, so rowChanged() is called directly to
// deal with an open drive-time window.
void SavedPairsWindow::sort() {
    SortKey key = sortBy_.chosen() == 2 ? SortKey(distancePairs.key) : SortKey(distancePairs.airDistance);
    pairs_.setOrder({direction_.chosen() == 2 ? descending(key) : key});
    grid_.refresh();
    if (grid_.rowCount() > 0)
        grid_.activateCell(1);
    else
        rowChanged();
}

void SavedPairsWindow::rowChanged() {
    // An open drive-time window follows the current pair: it is opened again once the row has settled.
    if (!context().windows.isOpen(DriveTimeWindow::published))
        return;
    // The old window closes at once, and the single tick of the timer clicks the drive-time key.
    // openDriveTime() then reads whichever pair is current at that moment.
    context().windows.close(DriveTimeWindow::published);
    reopenTimer_.start();
}

// The active row is noted first and activated again after the chart is shown. Row 0 or less means
// there was none. Passing the table's own order puts the bars in the same order as the list.
void SavedPairsWindow::chart() {
    const int row = grid_.activeRow();
    const PairChartChoice chosen = choice();
    Table& plot = fillPairPlot(context().store, chosen, pairs_.order());
    charts::showChart(context(), plot, pairChartRequest(chosen));
    if (row > 0)
        grid_.activateCell(row);
}

void SavedPairsWindow::print() {
    const int row = grid_.activeRow();
    output::printReport(context(), report, {.table = &pairs_});
    // The window may have closed or the list may have become shorter by the time the report
    // returns, so both are checked before the row is activated again.
    if (isOpen() && row > 0 && row <= grid_.rowCount())
        grid_.activateCell(row);
}

void SavedPairsWindow::deleteCurrent() {
    if (!pairs_.isEmpty())
        pairs_.remove(pairs_.currentNumber());
    // Removing the last pair leaves nothing to delete, so the key is switched off.
    delete_.setEnabled(!pairs_.isEmpty());
    tellDistanceWindow();
}

void SavedPairsWindow::deleteAll() {
    pairs_.clear();
    delete_.setEnabled(false);
    tellDistanceWindow();
}

// With an empty list there is no current record to read. An open drive-time window is closed
// first, so the new one starts from this pair's values.
void SavedPairsWindow::openDriveTime() {
    if (pairs_.isEmpty())
        return;
    const Record pair = pairs_.current();
    const QString key = pair[distancePairs.key];
    context().windows.close(DriveTimeWindow::published);
    // The two codes are the first and the last three characters of the key: ABC-XYZ would give ABC
    // and XYZ. The unit goes along as 1 for kilometres and 0 for miles, since the distance is
    // handed over as stored.
    context().windows.open(DriveTimeWindow::module,
                           {pair[distancePairs.driveDistance], key.left(keyLength), key.right(keyLength),
                            pair[distancePairs.inKilometres] ? 1 : 0, QString(pair[distancePairs.begin]),
                            QString(pair[distancePairs.end])});
}

void SavedPairsWindow::tellDistanceWindow() {
    // With the distance window closed, find() gives null and there is nobody to tell.
    if (auto* distance = context().windows.find<DistanceWindow>(DistanceWindow::published))
        distance->pairsChanged();
}

// The order by key, ascending, is restored for whoever uses the table next. The timer is stopped
// only after sort(), because sort() can reach rowChanged() and start it again, and a tick would
// then reopen the drive time for a closing window.
void SavedPairsWindow::closing() {
    context().store.set(pairsHeight, bounds().height());
    sortBy_.setChosen(2);
    direction_.setChosen(1);
    sort();
    reopenTimer_.stop();
    if (context().windows.isOpen(DistanceWindow::published))
        pairs_.setOrder({distancePairs.key});
    tellDistanceWindow();
}

void addPairsReport(Context& context) {
    const QString distance = "99,999";
    output::addLayout(context,
                      {.name = SavedPairsWindow::report,
                       .title = "Saved Waypoint Pairs",
                       .table = distancePairs.tableName(),
                       .columns = {{"Waypoint Pair", distancePairs.key},
                                   {"From", distancePairs.begin},
                                   {"To", distancePairs.end},
                                   {"Flight Dist", distancePairs.airDistance, distance},
                                   {"Driving Dist", distancePairs.driveDistance, distance},
                                   {"Unit", [](Record pair) {
                                        // The unit is worked out for each record from its flag,
                                        // because the distances are printed as stored and one
                                        // report can mix miles and kilometres.
                                        return Value(pair[distancePairs.inKilometres] ? "Km" : "Miles");
                                    }}}});
}

} // namespace nb::travel
