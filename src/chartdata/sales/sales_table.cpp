/*
 * Builds sales tables, names their rows and computes their sums. Month amounts are summed by
 * position, records 1 to 12, while the rows that receive the sums are found by name, so the totals
 * hold only where January is record 1. Record numbers start at 1, which lets 0 mean that no row
 * was found, whereas field indexes start at 0 with the month names in field 0.
 */
#include "chartdata/sales/sales_table.h"

#include "platform/core/error.h"
#include "platform/tables/record.h"
#include "platform/tables/store.h"

namespace nb::chartdata {
namespace {

constexpr int monthCount = 12;
constexpr int quarterCount = 4;
constexpr int monthsPerQuarter = 3;
constexpr int monthsWidth = 20;
constexpr int salesDecimals = 2;

const QStringList monthNames{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

QString monthName(int month) {
    return monthNames.value(month - 1);
}

QString quarterName(int quarter) {
    return QString("Qtr_%1").arg(quarter);
}

void requireTextFirst(const Table& table) {
    if (table.fields().empty() || table.fields().front().kind != FieldKind::Text)
        throw Error(QString("The first field of '%1' must hold texts to take the names of the months.")
                        .arg(table.name()));
}

} // namespace

// Both checks come before `create`, so a call refused here leaves the store as it was. Blank names
// are skipped: "Months", "Yr_2023", "", "Yr_2024" gives three fields.
Table& createSalesTable(Store& store, const QString& name, const QStringList& fieldNames) {
    if (store.isOwn(name))
        throw Error(QString("'%1' is one of the program's own tables; choose another name.").arg(name), name);
    std::vector<FieldInfo> fields;
    for (int index = 0; index < fieldNames.size(); ++index) {
        const QString field = fieldNames[index].trimmed();
        if (field.isEmpty())
            continue;
        fields.push_back(index == 0 ? FieldInfo{field, FieldKind::Text, monthsWidth}
                                    : FieldInfo{field, FieldKind::Number, 0, salesDecimals});
    }
    if (fields.size() < 2)
        throw Error("A sales table needs a name for its months and for at least one year.");
    return store.create(name, fields);
}

QString yearColumn(const QString& year) {
    return "Yr_" + year;
}

QString yearText(const QString& given) {
    return given.trimmed().left(4);
}

// On an empty table, 17 records with `months` and `total` become January to December in 1 to 12,
// "Total" in 13 and the quarters in 14 to 17.
int addEmptyRecords(Table& table, int count, bool months, bool total, bool average) {
    const int first = table.count() + 1;
    // A table that cannot take the names gets no records either.
    if (months && count > 0)
        requireTextFirst(table);
    for (int added = 0; added < count; ++added)
        table.appendValues({});
    table.goTo(first);
    if (!months || count <= 0)
        return first;
    const auto name = [&table](int number, const QString& text) {
        // Names past the last record are dropped: 12 records on an empty table leave no record 13
        // for "Total".
        if (table.has(number))
            table.setValue(number, 0, text);
    };
    for (int month = 1; month <= std::min(count, monthCount); ++month)
        name(first + month - 1, monthName(month));
    if (total || average)
        name(first + monthCount, average ? "Average" : "Total");
    if (total && average)
        name(first + monthCount + 1, "Total");
    // Counted back from the end of the table. With both `average` and `total`, 17 records have
    // "Total" in 14, so no quarter is named; 18 records leave 15 to 18 free.
    const int firstQuarter = table.count() - quarterCount + 1;
    for (int number = firstQuarter; number <= table.count(); ++number) {
        // All four are checked before the first is written, so the quarters are named together or
        // not at all. A number below 1 means fewer than four records.
        if (number < 1 || !table.value(number, 0).text().trimmed().isEmpty())
            return first;
    }
    for (int quarter = 1; quarter <= quarterCount; ++quarter)
        name(firstQuarter + quarter - 1, quarterName(quarter));
    return first;
}

// Picks by position and not by kind, so callers that need numbers test the kind themselves.
std::vector<int> yearFields(const Table& table) {
    std::vector<int> fields;
    for (int index = 1; index <= mostYears && index < std::ssize(table.fields()); ++index)
        fields.push_back(index);
    return fields;
}

int rowNamed(Table& table, const QString& name) {
    for (int number = 1; number <= table.count(); ++number) {
        const Value& value = table.value(number, 0);
        if (value.isText() && value.text().trimmed() == name)
            return number;
    }
    return 0;
}

// The range is clipped to the table, and values that are not numbers are passed over; an empty
// range gives 0.
double sumOver(Table& table, int field, int first, int last) {
    double sum = 0;
    for (int number = std::max(first, 1); number <= std::min(last, table.count()); ++number) {
        const Value& value = table.value(number, field);
        if (value.isNumber())
            sum += value.number();
    }
    return sum;
}

void updateTotals(Table& table) {
    const int totalRow = rowNamed(table, "Total");
    const bool quarters = table.count() > 0 && table.value(table.count(), 0).isText() &&
                          table.value(table.count(), 0).text().trimmed() == quarterName(quarterCount);
    for (const int field : yearFields(table)) {
        if (table.fields()[field].kind != FieldKind::Number)
            continue;
        if (totalRow > 0)
            table.setValue(totalRow, field, sumOver(table, field, 1, monthCount));
        for (int quarter = 1; quarters && quarter <= quarterCount; ++quarter) {
            // Quarter 2 starts at (2 - 1) * 3 + 1 = 4 and ends at 6, April to June.
            const int first = (quarter - 1) * monthsPerQuarter + 1;
            if (const int row = rowNamed(table, quarterName(quarter)))
                table.setValue(row, field, sumOver(table, field, first, first + monthsPerQuarter - 1));
        }
    }
}

} // namespace nb::chartdata
