/*
 * Registers the language's functions that read and move the position in a table. RECNO() and
 * RECCOUNT() make do without a table, while GOTO() and APPENDBLANK() throw when none is selected.
 * The lambdas look the table up at each call, so they follow a change of the selection, and the
 * environment they refer to has to outlive them.
 */
#include "platform/core/error.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/language/environment.h"
#include "platform/tables/store.h"

namespace nb::language {
namespace {

Table& selectedTable(const Environment& environment) {
    Table* table = environment.store.selected();
    if (!table)
        throw Error("No table is selected.");
    return *table;
}

/// The record that a formula is evaluated on, or else the selected table's current one.
std::optional<Record> presentRecord(const Environment& environment) {
    // The bound record comes first, so a formula sees the record it is evaluated on even while the
    // table stands at another one.
    if (const Record* bound = environment.boundRecord())
        return *bound;
    if (Table* table = environment.store.selected())
        return Record(*table, table->currentNumber());
    return {};
}

} // namespace

void addTableBuiltIns(Environment& environment) {
    const auto recordNumber = [&environment] {
        const std::optional<Record> record = presentRecord(environment);
        // Without a bound record or a selected table, the answer is 0 and not an error.
        return record ? record->number() : 0;
    };
    const auto recordCount = [&environment] {
        const std::optional<Record> record = presentRecord(environment);
        // The count is that of the record's own table, which need not be the selected one when a
        // record is bound.
        return record ? record->table().count() : 0;
    };
    const auto goTo = [&environment](int number) { selectedTable(environment).goTo(number); };
    const auto appendBlank = [&environment] {
        Table& table = selectedTable(environment);
        table.goTo(table.append().number());
    };

    const auto tables = environment.routines.category("Tables");
    tables.add("RECNO()", recordNumber, "The number of the selected table's current record.");
    tables.add("RECCOUNT()", recordCount, "The number of records in the selected table.");
    tables.add("GOTO(number)", goTo, "Makes a record of the selected table the current one.");
    tables.add("APPENDBLANK()", appendBlank, "Adds a blank record to the selected table and goes to it.");
}

} // namespace nb::language
