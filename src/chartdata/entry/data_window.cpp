/*
 * Edits the stored data sets one at a time and charts the current one, alone or with up to three
 * that follow it. The table's current record is the state that the methods share: the text boxes
 * and check boxes are bound to it, while the type list and the combining options are loaded by
 * updateForm and saved by their own handlers. Adding, removing or moving therefore ends with
 * updateForm. A chart is made in steps that fill `xplottable`, each working out its request afresh
 * from the form, and the table then goes to the chart window.
 */
#include "chartdata/entry/data_window.h"

#include "chartdata/entry/data_sets.h"
#include "charts/chart_request.h"
#include "memory/cells/cell_table.h"
#include "platform/tables/record.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::chartdata {
namespace {

constexpr QPoint besideMainWindow{3, 5};
constexpr int slotsPerColumn = 10;
constexpr int memoryGroups = 3;

/// The chart types that draw no negative values; their x values are small whole numbers.
bool isRoundPosition(int position) {
    return position == charts::position::pie || position == charts::position::pie + 1;
}

// Up to seven digits with an optional minus and up to three decimals. Each part may be missing, so
// an empty text fits too.
const QString numberPattern = "-?[0-9]{0,7}(\\.[0-9]{0,3})?";
const QString twoDigitPattern = "[0-9]{0,2}";

} // namespace

DataWindow::DataWindow(Context& context) : Window(context, "Data Value Entry and Chart Creation") {
    setName("PieChartDataEntry");
    setFrame(Frame::NoMaximize);
    for (int slot = 0; slot < slotCount; ++slot) {
        x_[slot] = &add<TextBox>(QString("nx%1").arg(slot + 1));
        y_[slot] = &add<NumberBox>(QString("ny%1").arg(slot + 1), "99999999999.9999");
    }
    title_.setMaxLength(30);
    // The key names the chart type, and the types are a table's rows, which may be of any length.
    generate_.setElided();
    previous_.setIcon(":/icons/previous-record.svg");
    next_.setIcon(":/icons/next-record.svg");
    // The list keeps the order of the chart option table, so a list position is also a row number
    // there. typeChanged relies on this.
    const std::vector<QString> names = context.store[chartOptions].column(chartOptions.name);
    types_.setItems(QStringList(names.begin(), names.end()));
    bindBoxes();
    layOut();
    connect();

    if (Window* main = context.windows.find("calc6"))
        standBeside(*main, {.side = Side::Right,
                            .offset = {0, besideMainWindow.y()},
                            .gap = besideMainWindow.x(),
                            .mayTurn = false});
    // The remembered record may no longer exist; the form then starts at the first one.
    if (count() > 0 && !table().has(current()))
        table().goTo(1);
    setXRule();
    updateForm();
    addMembers();
}

void DataWindow::addMembers() {
    addMethod("UpdateForm", [this] { updateForm(); });
    addMethod("UpdateChartButton", [this] { updateChartKey(); });
    addMethod("DetermineOptionsEnabled", [this] { updateOptions(); });
    addMethod("ChkMoveEnable", [this] {
        previous_.setEnabled(count() > 1);
        next_.setEnabled(count() > 1);
    });
    addMethod("SetXValInputMask", [this] { setXRule(); });
    addMethod("NormalInputMask", [this] {
        for (TextBox* box : x_)
            box->setPattern({});
    });
    addMethod("PopulateXValues", [this] { numberXValues(); });
    // The chart steps can be called one by one from outside, which is why each of them builds its
    // own request and shares nothing but the table.
    addMethod("ConvertToChartFormat", [this] { convertToChartFormat(); });
    addMethod("PopulateYAxisValues", [this] { populateYAxisValues(); });
    addMethod("CombineVertical", [this] { combineVertical(); });
    addMethod("CombineHorizontal", [this] { combineHorizontal(); });
}

void DataWindow::numberXValues() {
    if (count() == 0)
        return;
    const Record set = table().at(current());
    // Replaces all twenty x values in the record with 1 to 20; the refresh brings them into the
    // bound boxes.
    for (int slot = 0; slot < slotCount; ++slot)
        set.set(dataSets.x[slot], QString::number(slot + 1));
    refresh();
}

void DataWindow::bindBoxes() {
    Table& sets = table();
    title_.bind(sets, dataSets.title);
    xCaption_.bind(sets, dataSets.xCaption);
    yCaption_.bind(sets, dataSets.yCaption);
    for (int slot = 0; slot < slotCount; ++slot) {
        x_[slot]->bind(sets, dataSets.x[slot]);
        y_[slot]->bind(sets, dataSets.y[slot]);
    }
    numeric_.bind(sets, dataSets.numeric);
    numbers_.bind(sets, dataSets.numbers);
}

void DataWindow::layOut() {
    numeric_.setToolTip("If Checked, X-Values are numeric, if NOT Checked they are text");
    numbers_.setToolTip("If Checked, X-values will be numbered numerically when cleared");
    Column{
        Form{{"Chart Title:", title_}, {"X-Axis:", xCaption_}, {"Y-Axis:", yCaption_}},
        Row{numeric_, numbers_, Stretch{}, note_},
        slotsLayout(),
        Form{{"Default Chart Type:", types_}},
        Group{"Combine \"Y\" values in subsequent data records", combine_},
        Group{"Combine Horizontally or Vertically", direction_},
        Row{new_, delete_, previous_, status_, next_, Stretch{}, fromMemory_, memoryGroup_},
        Row{Stretch{}, generate_},
    }
        .attachTo(*this);
}

LayoutItem DataWindow::slotsLayout() {
    Grid grid{{{},
               Row{"X-Value", Stretch{}, clearX_},
               Row{"Y-Value", Stretch{}, clearY_},
               {},
               "X-Value",
               "Y-Value"}};
    for (int row = 0; row < slotsPerColumn; ++row) {
        // Two slots share a line, ten apart: the first line shows pairs 1 and 11, the last one
        // pairs 10 and 20.
        const int second = row + slotsPerColumn;
        grid.addRow({QString::number(row + 1), *x_[row], *y_[row], QString::number(second + 1), *x_[second],
                     *y_[second]});
    }
    return grid;
}

void DataWindow::connect() {
    types_.onChange([this] { typeChanged(); });
    combine_.onChange([this] { combineChanged(); });
    direction_.onChange([this] {
        if (count() > 0)
            table().at(current()).set(dataSets.direction, direction_.chosen());
    });
    numeric_.onChange([this] { setXRule(); });
    numbers_.onChange([this] { setXRule(); });
    clearX_.onClick([this] { clearX(); });
    clearY_.onClick([this] { clearY(); });
    new_.onClick([this] { addDataSet(); });
    delete_.onClick([this] { removeDataSet(); });
    previous_.onClick([this] { move(-1); });
    next_.onClick([this] { move(1); });
    fromMemory_.onClick([this] { takeFromMemory(); });
    generate_.onClick([this] { createChart(); });
    fromMemory_.setToolTip([this] {
        static const QStringList ordinals{"first", "second", "third"};
        // The clamp reads a missing choice as the first group, as takeFromMemory does.
        return "Transfer " + ordinals.value(std::clamp(memoryGroup_.chosen(), 1, memoryGroups) - 1) +
               " group of twenty non-zero values and associated labels from memory";
    });
}

Table& DataWindow::table() const {
    return context().store[dataSets];
}

int DataWindow::count() const {
    return table().count();
}

int DataWindow::current() const {
    // Gives 0 for an empty table and otherwise a number from 1 to the count: 7 with 5 records
    // gives 5. The lower bound drops to 0 with no records because a clamp needs its bounds in
    // order.
    return std::clamp(table().currentNumber(), count() > 0 ? 1 : 0, count());
}

bool DataWindow::ignoresNegatives() const {
    return isRoundPosition(types_.index());
}

void DataWindow::updateForm() {
    refresh();
    const bool any = count() > 0;
    for (Control* box : std::initializer_list<Control*>{&title_, &xCaption_, &yCaption_, &numeric_, &numbers_,
                                                        &clearX_, &clearY_, &fromMemory_, &generate_})
        box->setEnabled(any);
    for (int slot = 0; slot < slotCount; ++slot) {
        x_[slot]->setEnabled(any);
        y_[slot]->setEnabled(any);
    }
    types_.setEnabled(any);
    delete_.setEnabled(any);
    previous_.setEnabled(count() > 1);
    next_.setEnabled(count() > 1);
    if (any) {
        const Record set = table().at(current());
        types_.setIndex(std::clamp(set[dataSets.typePosition], 1, types_.count()));
        // Stored numbers outside the choices are moved to the nearest one, so a combine of 0 shows
        // as 1 and 9 as 4.
        combine_.setChosen(std::clamp(set[dataSets.combine], 1, mostCombined));
        direction_.setChosen(std::clamp(set[dataSets.direction], 0, 2));
    } else {
        types_.setIndex(0);
    }
    // Needs the options set above, because it writes them back to the record. Showing a record can
    // thus correct its stored numbers.
    combineChanged();
    updateChartKey();
}

void DataWindow::updateChartKey() {
    generate_.setCaption("Create " + types_.text().trimmed() + " Chart");
    const bool round = ignoresNegatives();
    note_.setCaption(round ? "(Zero and negative values are ignored)" : "(Zero Values are ignored)");
    // An empty first x value is taken as a set without x values, and numberXValues then overwrites
    // all twenty.
    if (round && count() > 0 && x_[0]->text().trimmed().isEmpty())
        numberXValues();
    for (TextBox* box : x_)
        box->setPattern(round ? twoDigitPattern : QString());
    updateOptions();
    // With no records this reads 0/0, as current() is 0 then.
    status_.setCaption(QString("%1/%2").arg(current()).arg(count()));
}

void DataWindow::updateOptions() {
    // Counts the records from the current one to the last, at most four. At record 3 of 5 the
    // reach is 3, so the fourth option is disabled; an empty table gives 1.
    const int reach = std::clamp(count() - current() + 1, 1, mostCombined);
    for (int option = 1; option <= mostCombined; ++option)
        combine_.control(QString("Option%1").arg(option)).setEnabled(option <= reach);
    // The choice can exceed the reach after records were removed. It is lowered, and
    // combineChanged saves it and adjusts the direction.
    if (combine_.chosen() > reach) {
        combine_.setChosen(reach);
        combineChanged();
    }
    if (reach == 1) {
        direction_.setChosen(0);
        direction_.setEnabled(false);
    }
}

void DataWindow::combineChanged() {
    // Keeps the two options consistent: a single data set has direction 0, and several have 1 or
    // 2. When several are chosen without a direction, they join as further points.
    const bool combines = combine_.chosen() > 1;
    direction_.setEnabled(combines);
    if (!combines)
        direction_.setChosen(0);
    else if (direction_.chosen() == 0)
        direction_.setChosen(static_cast<int>(Combining::AsPoints));
    if (count() > 0) {
        // Both numbers are saved together so that the record holds a matching pair. The maximum
        // turns a missing choice into 1, the data set alone.
        table().at(current()).set(
            {{dataSets.combine, std::max(combine_.chosen(), 1)}, {dataSets.direction, direction_.chosen()}});
    }
}

void DataWindow::typeChanged() {
    if (count() > 0) {
        // The position restores the list later, and the type is looked up in the option row of the
        // same number.
        const int position = types_.index();
        const Record option = context().store[chartOptions].at(position);
        table().at(current()).set(
            {{dataSets.typePosition, position}, {dataSets.chartType, option[chartOptions.type]}});
    } else {
        // Without a record there is nowhere to keep the choice, so the list returns to no
        // selection.
        types_.setIndex(0);
    }
    updateChartKey();
    previous_.setEnabled(count() > 1);
    next_.setEnabled(count() > 1);
}

void DataWindow::setXRule() {
    for (TextBox* box : x_)
        box->setPattern(numeric_.isChecked() ? numberPattern : QString());
}

void DataWindow::clearX() {
    // Needs a current record; updateForm disables both clear keys when there is none.
    const Record set = table().at(current());
    for (int slot = 0; slot < slotCount; ++slot) {
        // Numbering wins over the numeric setting: with both checked the values become 1 to 20,
        // with numeric alone "0", and with neither they are emptied.
        const QString cleared = numbers_.isChecked()   ? QString::number(slot + 1)
                                : numeric_.isChecked() ? QString("0")
                                                       : QString();
        set.set(dataSets.x[slot], cleared);
    }
    refresh();
}

void DataWindow::clearY() {
    const Record set = table().at(current());
    for (const NumberField& y : dataSets.y)
        set.set(y, 0.0);
    refresh();
}

void DataWindow::addDataSet() {
    Table& sets = table();
    const Record added = sets.append({{dataSets.combine, 1}, {dataSets.direction, 0}});
    // The new record must be current before typeChanged runs, because that saves the first chart
    // type into the current record. updateForm follows, since it reads the type back.
    sets.goTo(added.number());
    refresh();
    types_.setIndex(1);
    typeChanged();
    updateForm();
}

void DataWindow::removeDataSet() {
    if (count() == 0)
        return;
    table().remove(current());
    // After a removal the form shows the first record; when none is left, updateForm disables the
    // boxes.
    if (count() > 0)
        table().goTo(1);
    updateForm();
}

void DataWindow::move(int step) {
    if (count() == 0)
        return;
    // Wraps around at both ends. Adding the count keeps the dividend from going negative: with 5
    // records, back from 1 gives (1 - 1 - 1 + 5) % 5 + 1 = 5, and forward from 5 gives 1.
    table().goTo((current() - 1 + step + count()) % count() + 1);
    updateForm();
}

void DataWindow::takeFromMemory() {
    if (count() == 0)
        return;
    const Record set = table().at(current());
    int skipped = 0;
    int slot = 0;
    // The third group skips 20 * 2 = 40 non-zero cells and takes the 41st to the 60th.
    const int toSkip = slotCount * (std::clamp(memoryGroup_.chosen(), 1, memoryGroups) - 1);
    for (const Record cell : context().store[memory::cellTable]) {
        if (cell[memory::cellTable.value] == 0)
            continue;
        // Compares before counting, so exactly toSkip cells are passed over. Cells of 0 never get
        // here and do not count.
        if (skipped++ < toSkip)
            continue;
        // Only slots that get a cell are written. If the group has 5 cells, slots 6 to 20 keep
        // their pairs.
        set.set({{dataSets.x[slot], cell[memory::cellTable.label]},
                 {dataSets.y[slot], cell[memory::cellTable.value]}});
        if (++slot == slotCount)
            break;
    }
    refresh();
}

PlotRequest DataWindow::chartRequest() const {
    const int start = current();
    // The choice is limited to the records that are there: at record 4 of 5, "Next 3" asks for 4
    // but gives 2.
    const int combined = std::clamp(combine_.chosen(), 1, std::min(mostCombined, count() - start + 1));
    PlotRequest request{.numericX = numeric_.isChecked(), .positiveOnly = ignoresNegatives()};
    if (combined > 1)
        request.combining = static_cast<Combining>(direction_.chosen());
    // An empty table has start 0, so the request is left without sets.
    for (int offset = 0; offset < combined && start > 0; ++offset)
        request.sets.push_back(DataSet::readFrom(table().at(start + offset)));
    return request;
}

void DataWindow::convertToChartFormat() {
    const PlotRequest request = chartRequest();
    // Replaces the rows of an earlier chart. Three sets as series get three value fields; as
    // points they share one.
    makePlotTable(context().store, seriesCount(request), request.numericX);
}

void DataWindow::populateYAxisValues() {
    PlotRequest request = chartRequest();
    // The minimum only ever shortens the list; a plain resize to 1 would invent an empty set where
    // there is none. Fields of further series hold 0 after this step.
    request.sets.resize(std::min<std::size_t>(request.sets.size(), 1));
    request.combining = Combining::None;
    appendPlotRows(context().store, plotRows(request));
}

void DataWindow::combineVertical() {
    PlotRequest request = chartRequest();
    if (request.sets.size() < 2)
        return;
    // The first set's rows are already in the table from populateYAxisValues, so it is dropped
    // here to avoid doubling them.
    request.sets.erase(request.sets.begin());
    request.combining = Combining::AsPoints;
    appendPlotRows(context().store, plotRows(request));
}

void DataWindow::combineHorizontal() {
    PlotRequest request = chartRequest();
    if (request.sets.size() < 2)
        return;
    request.combining = Combining::AsSeries;
    // Here the first set stays in the request, because it decides which slots become rows. That
    // makes row n here match row n written by populateYAxisValues.
    fillFurtherSeries(context().store, plotRows(request));
}

void DataWindow::createChart() {
    if (count() == 0)
        return;
    const int start = current();
    const PlotRequest request = chartRequest();
    // The order matters: the table is made anew, then gets the first set's rows, and only then can
    // further sets be put under or beside them.
    convertToChartFormat();
    populateYAxisValues();
    if (request.combining == Combining::AsPoints)
        combineVertical();
    else if (request.combining == Combining::AsSeries)
        combineHorizontal();

    const int series = seriesCount(request);
    std::vector<QString> legends;
    // Each series is named by the y caption of its own record. Sets joined as points form one
    // series and take the caption of the first.
    for (int offset = 0; offset < series; ++offset)
        legends.push_back(table().at(start + offset)[dataSets.yCaption]);

    const Record set = table().at(start);
    charts::ChartRequest chart{.typePosition = types_.index(),
                               .title = set[dataSets.title],
                               .labelField = "xAxis",
                               .xCaption = set[dataSets.xCaption],
                               .yCaption = set[dataSets.yCaption],
                               .discrete = true};
    for (int number = 1; number <= series; ++number)
        chart.series.push_back({QString("yAxis%1").arg(number), legends[number - 1]});
    charts::showChart(context(), context().store.table(plotTableName), chart);
}

} // namespace nb::chartdata
