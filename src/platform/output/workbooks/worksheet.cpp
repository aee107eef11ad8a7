/*
 * Turns table records into rows of cells that a spreadsheet can hold, and measures columns and
 * dates for the workbook writers. worksheetOf() passes each field value through asCell(), which
 * uses serialDay() to decide whether a date can stay a date.
 */
#include "platform/output/workbooks/worksheet.h"

#include "platform/core/value_text.h"
#include "platform/tables/table_view.h"

#include <algorithm>

namespace nb::output {
namespace {

// Both limits apply before the padding is added, so widthOf() returns 10 to 62.
constexpr qsizetype narrowestColumn = 8;
constexpr qsizetype widestColumn = 60;
constexpr int columnPadding = 2;
constexpr double millisecondsPerDay = 24 * 60 * 60 * 1000;
/// March 1, 1900. Spreadsheets disagree about the days before, some taking 1900 for a leap year.
constexpr double firstSafeDay = 61;

QStringList fieldsButMemos(const Table& table) {
    QStringList names;
    for (const FieldInfo& field : table.fields()) {
        if (field.kind != FieldKind::Memo)
            names += field.name;
    }
    return names;
}

} // namespace

int Worksheet::widthOf(int column) const {
    qsizetype longest = headers[column].size();
    for (const std::vector<Value>& row : rows)
        longest = std::max(longest, valueText(row[column]).size());
    return static_cast<int>(std::clamp(longest, narrowestColumn, widestColumn)) + columnPadding;
}

Worksheet worksheetOf(Table& table, QStringList fieldNames) {
    if (fieldNames.isEmpty())
        fieldNames = fieldsButMemos(table);

    Worksheet sheet;
    std::vector<int> indexes;
    for (const QString& name : fieldNames) {
        requireIdentifier(name, "field");
        indexes.push_back(table.fieldIndex(name));
        // The header is read back from the table's field, not copied from the name that was asked
        // for.
        sheet.headers += table.fields()[indexes.back()].name;
    }
    for (const Record record : TableView(table)) {
        std::vector<Value>& row = sheet.rows.emplace_back();
        for (const int index : indexes)
            row.push_back(asCell(record.value(index)));
    }
    return sheet;
}

// March 1, 1900 is day 61 in this count. A time adds its share of a day, so 18:00 adds 0.75.
double serialDay(const Value& date) {
    const QDate dayZero(1899, 12, 30);
    if (date.isDate())
        return static_cast<double>(dayZero.daysTo(date.date()));
    return serialDay(date.dateTime().date()) +
           date.dateTime().time().msecsSinceStartOfDay() / millisecondsPerDay;
}

Value asCell(const Value& value) {
    if (value.isNumber() || value.isFlag())
        return value;
    const QString text = valueText(value);
    if (text.isEmpty())
        return {};
    // Texts are sorted out first, because serialDay() treats whatever is not a date as a
    // date-time.
    return !value.isText() && serialDay(value) >= firstSafeDay ? value : Value(text);
}

} // namespace nb::output
