/*
 * Turns stored data sets into the rows of a chart and writes them to the table `xplottable`.
 * DataSet::readFrom copies a record, and plotRows filters and combines such copies without
 * touching the store. makePlotTable has to run before the two writers, because they take the
 * number of series from the table's fields. fillFurtherSeries adds no rows, so the rows of the
 * first data set must be appended before it.
 */
#include "chartdata/entry/data_sets.h"

#include "charts/data/chart_tables.h"
#include "platform/core/number_text.h"
#include "platform/tables/record.h"
#include "platform/tables/store.h"

namespace nb::chartdata {
namespace {

constexpr int titleWidth = 30;
constexpr int valueDecimals = 4;
constexpr int plotTextWidth = 16;

// Expands the index sequence into one field per slot and counts the names from 1: slots 0 to 19
// with the prefix "nx" give nx1 to nx20.
template <class T, std::size_t... Slots>
std::array<Field<T>, slotCount> slotFields(Schema& schema, const char* prefix,
                                           std::index_sequence<Slots...>) {
    return {Field<T>(schema, QString("%1%2").arg(prefix).arg(Slots + 1))...};
}

std::vector<RecordValues> chartTypeRows() {
    std::vector<RecordValues> rows = charts::chartTypes.shippedRows();
    // ChartOptionSchema has two fields, a name and a type, so each shipped row is cut to its first
    // two values.
    for (RecordValues& row : rows)
        row.resize(2);
    return rows;
}

// Zero stands for an empty slot and is dropped in either mode. A value of -3 counts unless
// positiveOnly is set.
bool counts(double value, bool positiveOnly) {
    return value != 0 && !(positiveOnly && value < 0);
}

Value xOf(const QString& text, bool numericX) {
    // Text that is no number becomes 0 on the numeric axis. Other labels are cut to the width of
    // the table's text field.
    return numericX ? Value(text.trimmed().toDouble()) : Value(text.left(plotTextWidth));
}

void addPoints(std::vector<PlotRow>& rows, const DataSet& set, const PlotRequest& request, int series) {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (counts(set.y[slot], request.positiveOnly)) {
            PlotRow row{xOf(set.x[slot], request.numericX), std::vector<double>(series, 0)};
            row.values[0] = set.y[slot];
            rows.push_back(row);
        }
    }
}

} // namespace

DataSetSchema::DataSetSchema()
    : Schema("GenericPie"),
      title(*this, "ctitle", FieldWidth{titleWidth}),
      xCaption(*this, "cxaxis"),
      yCaption(*this, "cyaxis"),
      x(slotFields<QString>(*this, "nx", std::make_index_sequence<slotCount>())),
      y(slotFields<double>(*this, "ny", std::make_index_sequence<slotCount>())),
      numeric(*this, "lnumeric"),
      numbers(*this, "lnumchk"),
      combine(*this, "ncombine"),
      direction(*this, "ncdirect"),
      typePosition(*this, "nchartndx"),
      chartType(*this, "ndefchart") {}

ChartOptionSchema::ChartOptionSchema() : Schema("ChartOptions", chartTypeRows) {}

const DataSetSchema dataSets;
const ChartOptionSchema chartOptions;

DataSet DataSet::readFrom(const Record& record) {
    DataSet set{record[dataSets.yCaption], {}, {}};
    for (int slot = 0; slot < slotCount; ++slot) {
        set.x[slot] = record[dataSets.x[slot]];
        set.y[slot] = record[dataSets.y[slot]];
    }
    return set;
}

std::vector<PlotRow> plotRows(const PlotRequest& request) {
    std::vector<PlotRow> rows;
    if (request.sets.empty())
        return rows;
    // None and AsPoints are handled alike: the sets' rows follow one another with one value each.
    // Two sets with 3 and 2 counting values give 5 rows.
    if (request.combining != Combining::AsSeries) {
        for (const DataSet& set : request.sets)
            addPoints(rows, set, request, 1);
        return rows;
    }
    const int series = static_cast<int>(request.sets.size());
    const DataSet& first = request.sets.front();
    for (int slot = 0; slot < slotCount; ++slot) {
        // The first set decides which rows exist and supplies their x. With first values 5, 0, 7
        // and second values 1, 2, 3 the rows are (5, 1) and (7, 3); the 2 is left out.
        if (!counts(first.y[slot], request.positiveOnly))
            continue;
        PlotRow row{xOf(first.x[slot], request.numericX), std::vector<double>(series, 0)};
        for (int set = 0; set < series; ++set) {
            const double value = request.sets[set].y[slot];
            if (counts(value, request.positiveOnly))
                row.values[set] = value;
        }
        rows.push_back(row);
    }
    return rows;
}

int seriesCount(const PlotRequest& request) {
    return request.combining == Combining::AsSeries ? static_cast<int>(request.sets.size()) : 1;
}

void makePlotTable(Store& store, int seriesCount, bool numericX) {
    // The x field comes first, so the field `yAxis2` has index 2. Both writers below count on this
    // order.
    std::vector<FieldInfo> fields{numericX ? FieldInfo{"xAxis", FieldKind::Number, 0, valueDecimals}
                                           : FieldInfo{"xAxis", FieldKind::Text, plotTextWidth}};
    for (int series = 1; series <= seriesCount; ++series)
        fields.push_back({QString("yAxis%1").arg(series), FieldKind::Number, 0, valueDecimals});
    store.create(plotTableName, fields);
}

void appendPlotRows(Store& store, const std::vector<PlotRow>& rows) {
    Table& table = store.table(plotTableName);
    const auto seriesCount = static_cast<int>(table.fields().size()) - 1;
    for (const PlotRow& row : rows) {
        RecordValues values{row.x};
        // A row with fewer values than the table has series is filled up with 0, so one-value rows
        // fit a table of several series.
        for (int series = 0; series < seriesCount; ++series)
            values.emplace_back(series < std::ssize(row.values) ? row.values[series] : 0.0);
        table.appendValues(values);
    }
}

void fillFurtherSeries(Store& store, const std::vector<PlotRow>& rows) {
    Table& table = store.table(plotTableName);
    const auto fields = static_cast<int>(table.fields().size());
    // Table rows count from 1 and the vector from 0. Rows are matched by position alone, so both
    // must come from the same first set and the same filter. Whatever one side has beyond the
    // other is left alone.
    for (int row = 1; row <= std::min(table.count(), static_cast<int>(rows.size())); ++row) {
        const std::vector<double>& values = rows[row - 1].values;
        // Starts at the second series because the first is already in the table. Index 1 goes to
        // field 2, which is `yAxis2`.
        for (int series = 1; series < std::min(fields - 1, static_cast<int>(values.size())); ++series)
            table.setValue(row, series + 1, values[series]);
    }
}

} // namespace nb::chartdata
