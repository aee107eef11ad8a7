/*
 * Gives scripts small tables of their own and simple sums over them. Appending blank records,
 * summing and averaging work on the store's selected table, looked up at each call, so the last
 * selection decides where they read and write; storing values goes by table name instead. Scripts
 * number fields from 1, and these numbers are checked and turned into indexes before use. Sums and
 * stored values are worked out before their record is appended, so a refused argument leaves no
 * half-filled record.
 */
#include "chartdata/sales/user_tables.h"

#include "chartdata/sales/sales_table.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/field.h"
#include "platform/tables/record.h"
#include "platform/tables/schema.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::chartdata {
namespace {

/// The pattern of a user's table: a name and four numbers.
struct GenericTableSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cname"};
    NumberField first{*this, "nvalue1"};
    NumberField second{*this, "nvalue2"};
    NumberField third{*this, "nvalue3"};
    NumberField fourth{*this, "nvalue4"};
};
// Serves as a pattern: `newGenericTable` takes its fields for a table of another name, so it has
// to be declared in the store first.
const GenericTableSchema genericTable{"generictable"};

constexpr int mostStoredValues = 5;
constexpr int greatestTableNumber = 999;

Table& selectedTable(Store& store) {
    Table* table = store.selected();
    if (!table)
        throw Error("No table is selected.");
    return *table;
}

/// The index of a field that a script numbers from 1.
int fieldIndex(const Table& table, int number) {
    // In a table made from the pattern, number 2 gives index 1, `nvalue1`, while number 1 is the
    // text field `cname` and throws.
    if (number < 1 || number > std::ssize(table.fields()))
        throw Error(QString("'%1' has no field %2.").arg(table.name()).arg(number));
    if (table.fields()[number - 1].kind != FieldKind::Number)
        throw Error(QString("Field %1 of '%2' holds no numbers.").arg(number).arg(table.name()));
    return number - 1;
}

// Clips the range as `sumOver` does, so that both cover the same records: 0 to 5 in a table of 3
// gives 3 - 1 + 1 = 3. A record without a number still counts in the divisor. An empty range gives
// 0 instead of a division by zero.
double averageOver(Table& table, int field, int first, int last) {
    const int count = std::min(last, table.count()) - std::max(first, 1) + 1;
    return count > 0 ? sumOver(table, field, first, last) / count : 0;
}

void appendSums(Table& table, Arguments numbers) {
    std::vector<std::pair<int, double>> sums;
    for (const Value& number : numbers.first(std::min<std::size_t>(numbers.size(), mostStoredValues))) {
        if (!number.isNumber())
            continue;
        const int field = fieldIndex(table, static_cast<int>(number.number()));
        // Summed before the new record exists, so the range covers just the records above it.
        sums.emplace_back(field, sumOver(table, field, 1, table.count()));
    }
    const Record record = table.appendValues({});
    for (const auto& [field, sum] : sums)
        record.setValue(field, sum);
}

void storeValues(Store& store, const QString& name, int count, Arguments values) {
    Table& table = store.table(name.trimmed());
    // The smallest limit wins: a count of 7 with 3 values and 5 fields stores 3. A negative count
    // is raised to 0 first, since as an unsigned number it would become huge.
    const std::size_t stored =
        std::min({static_cast<std::size_t>(std::max(count, 0)), static_cast<std::size_t>(mostStoredValues),
                  values.size(), table.fields().size()});
    // A value that a field refuses refuses the record, so that no empty one is left behind.
    std::vector<Value> fitted;
    for (std::size_t index = 0; index < stored; ++index)
        fitted.push_back(fitToField(table.fields()[index], values[index]));
    const Record record = table.appendValues({});
    for (std::size_t index = 0; index < stored; ++index)
        record.setValue(static_cast<int>(index), fitted[index]);
}

QString newGenericTable(Context& context, QString name) {
    Store& store = context.store;
    name = name.trimmed();
    // A made-up name such as "mytable42" can be taken already, so it goes through the same check
    // as a given one.
    if (name.isEmpty())
        name = "mytable" + QString::number(context.desktop.random.between(0, greatestTableNumber));
    if (store.exists(name) || store.isOwn(name)) {
        tellTableExists(context, name);
        return {};
    }
    Table& table = store.create(name, store[genericTable].fields());
    // Selecting the new table lets the routines that work on the selected table follow at once.
    store.select(&table);
    return table.name();
}

} // namespace

void declareUserTables(Store& store) {
    store.declare(genericTable);
}

// Only tells the user, so the caller has to stop by itself; the sales routines use it too.
void tellTableExists(Context& context, const QString& name) {
    context.prompts.waitMessage("Table " + lib::quoted(name) + " Already Exists.  Open with OpenTable");
}

void addUserTableRoutines(Context& context, const Routines::Category& routines) {
    // The handlers keep this reference after the function returns, so the store has to outlive the
    // routines.
    Store& store = context.store;
    routines.add(
        "AddnEmptyRecords(nCount, lMonths, lTotal, lAverage)",
        [&store](int count, bool months, bool total, bool average) {
            return addEmptyRecords(selectedTable(store), count, months, total, average);
        },
        "Appends blank records to the selected table, named as months if asked; the first one's number.");
    routines.add(
        "sumfield(nField, nFirst, nLast)",
        [&store](int number, int first, int last) {
            Table& table = selectedTable(store);
            return sumOver(table, fieldIndex(table, number), first, last);
        },
        "The sum of a field of the selected table over a range of records.");
    routines.add(
        "Avgfield(nField, nFirst, nLast)",
        [&store](int number, int first, int last) {
            Table& table = selectedTable(store);
            return averageOver(table, fieldIndex(table, number), first, last);
        },
        "The average of a field of the selected table over a range of records.");
    routines.add(
        "sumfieldsAppend(nField1, nField2, nField3, nField4, nField5)",
        [&store](Arguments numbers) { appendSums(selectedTable(store), numbers); },
        "Appends a record that holds the sums of up to five fields over all records before it.");
    routines.add(
        "StoreValuesInTable(cTable, nCount, nValue1, nValue2, nValue3, nValue4, nValue5)",
        [&store](const QString& name, int count, Arguments values) {
            storeValues(store, name, count, values);
        },
        "Appends a record with up to five values in the first fields of a table.");
    routines.add(
        "CreateNewGenericTable(cTable)",
        [&context](std::optional<QString> name) {
            return newGenericTable(context, name.value_or(QString()));
        },
        "Makes and opens a table of a name and four numbers; its name, or \"\" when there is one already.");
}

} // namespace nb::chartdata
