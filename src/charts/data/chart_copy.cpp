/*
 * Gives a chart window a table of its own and reads the chart's numbers and texts from it. The
 * constructor of ChartCopy fills the copy, and the reading methods then work on lists of record
 * numbers in that copy. checkRequest and hasNegativeValue look at whichever table they are given
 * and need no copy. No destructor removes the table, so it stays in the store until drop() or
 * dropChartCopies deletes it.
 */
#include "charts/data/chart_copy.h"

#include "platform/core/error.h"
#include "platform/core/value_text.h"
#include "platform/desktop/random.h"
#include "platform/tables/store.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <numeric>

namespace nb::charts {
namespace {

constexpr int mostRecords = 1000;
constexpr const char* namePrefix = "TBL";
constexpr int greatestNameNumber = 99999;

// Draws from TBL1 to TBL99999 until the store has no table of that name. dropChartCopies
// recognises copies by this pattern, so the two must change together.
QString unusedName(Store& store, Random& random) {
    QString name;
    do
        name = namePrefix + QString::number(random.between(1, greatestNameNumber));
    while (store.exists(name));
    return name;
}

// The series lookups go through here, so a field of another kind ends in an Error before its
// values are read as numbers.
int numberFieldIndex(const Table& table, const QString& field) {
    const int index = table.fieldIndex(field.trimmed());
    if (table.fields()[index].kind != FieldKind::Number)
        throw Error(QString("The field '%1' holds no numbers to chart.").arg(field.trimmed()), table.name());
    return index;
}

} // namespace

ChartCopy::ChartCopy(Table& source, Random& random)
    : table_(source.store().create(unusedName(source.store(), random), source.fields())) {
    const bool skipsMarked = source.store().hidesMarked();
    // The limit counts the records looked at, not those copied. If 10 of the first 1000 are marked
    // and the store hides marked ones, the copy gets 990, even when the source has more.
    for (int number = 1; number <= std::min(source.count(), mostRecords); ++number) {
        if (!skipsMarked || !source.isMarked(number))
            table_.appendValues(source[number].values());
    }
    table_.open();
}

bool ChartCopy::isOpen() const {
    return table_.exists() && table_.isOpen();
}

std::vector<int> ChartCopy::allRecords() const {
    std::vector<int> numbers(table_.count());
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::vector<chart::Series> ChartCopy::read(const std::vector<SeriesRequest>& series,
                                           const std::vector<int>& records) const {
    std::vector<chart::Series> all;
    for (const auto& [field, legend] : series) {
        const int index = numberFieldIndex(table_, field);
        all.push_back({legend, {}, table_.fields()[index].decimals});
        for (const int number : records) {
            const Value& value = table_.value(number, index);
            // A null becomes NaN instead of being left out, so that each series has one value per
            // requested record and the series stay aligned.
            all.back().values.push_back(value.isNull() ? std::numeric_limits<double>::quiet_NaN()
                                                       : value.number());
        }
    }
    return all;
}

QStringList ChartCopy::readTexts(const QString& field, const std::vector<int>& records) const {
    QStringList texts;
    if (field.trimmed().isEmpty())
        return texts;
    const int index = table_.fieldIndex(field.trimmed());
    for (const int number : records)
        texts.append(valueText(table_.value(number, index)));
    return texts;
}

void ChartCopy::drop() {
    table_.store().drop(table_.name());
}

void dropChartCopies(Store& store) {
    // The whole name must match, in upper or lower case: tbl42 is dropped, TBL42A stays.
    const QRegularExpression copyName(QString("^%1[0-9]+$").arg(namePrefix),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : store.tableNames().filter(copyName))
        store.drop(name);
}

void checkRequest(const Table& table, const ChartRequest& request) {
    if (request.series.empty() || std::ssize(request.series) > mostSeries)
        throw Error("A chart needs from 1 to 10 series.");
    for (const SeriesRequest& series : request.series)
        numberFieldIndex(table, series.field);
    // Called only for the Error that a missing field raises; the index is not needed.
    if (!request.labelField.trimmed().isEmpty())
        table.fieldIndex(request.labelField.trimmed());
}

// Goes through the whole table, marked records included, and stops at the first value below 0.
bool hasNegativeValue(const Table& table, const std::vector<SeriesRequest>& series) {
    for (const SeriesRequest& one : series) {
        const int index = numberFieldIndex(table, one.field);
        for (int number = 1, count = table.count(); number <= count; ++number) {
            if (NumberField::fromValue(table.value(number, index)) < 0)
                return true;
        }
    }
    return false;
}

} // namespace nb::charts
