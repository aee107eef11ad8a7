/*
 * Finds tables by name or selection, walks records to search or fill number fields, and reads or
 * clears the filter box of the search window. Both filter functions go through one lookup, so a
 * missing window and an unticked box look the same to their callers.
 */
#include "dialogs/tables/table_helpers.h"

#include "lib/display_format.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/context.h"

#include <limits>

namespace nb::dialogs {
namespace {

/// The search window's filter box, while it is there and ticked.
ObjectRef tickedFilterBox(const Context& context) {
    Object* search = context.interpreter.findObject("oSrchForm");
    if (!search)
        return {};
    const ObjectRef box = search->member("lSetFilter").object();
    const Value ticked = box->member("Value");
    // The box may hold a flag or a number, so both true and 1 count as ticked; any other value
    // gives an empty reference.
    return ticked == Value(true) || ticked == Value(1) ? box : ObjectRef();
}

} // namespace

Table* findTable(Store& store, const QString& typedName) {
    const QString name = typedName.trimmed();
    return isValidIdentifier(name) ? store.find(name) : nullptr;
}

Table& selectedTable(const Store& store) {
    if (!store.selected())
        throw Error("No table is selected.");
    return *store.selected();
}

int lastRecordOfMinimum(Table& table, const QString& field) {
    const NumberField numbers(field);
    int answer = 1;
    double least = std::numeric_limits<double>::infinity();
    for (const Record record : TableView(table)) {
        // A tie moves the answer on: the values 3, 1, 1 give record 3. A NaN fails the comparison
        // and is passed over.
        if (record[numbers] <= least) {
            least = record[numbers];
            answer = record.number();
        }
    }
    return answer;
}

void roundInto(Table& table, int decimals, const std::vector<RoundedCopy>& copies, const SourceValues& seen) {
    std::vector<std::pair<int, int>> indexes;
    for (const RoundedCopy& copy : copies)
        indexes.emplace_back(table.fieldIndex(copy.source), table.fieldIndex(copy.target));
    std::vector<double> values(copies.size());
    for (int number = 1, count = table.count(); number <= count; ++number) {
        // All sources of a record are read before a target is written, so a field that is both
        // source and target hands on its old value.
        for (std::size_t copy = 0; copy < indexes.size(); ++copy)
            values[copy] = NumberField::fromValue(table.value(number, indexes[copy].first));
        for (std::size_t copy = 0; copy < indexes.size(); ++copy)
            table.setValue(number, indexes[copy].second, lib::shownNumber(values[copy], decimals));
        if (seen)
            seen(number, values);
    }
}

bool isSearchFilterOn(const Context& context) {
    return static_cast<bool>(tickedFilterBox(context));
}

void uncheckSearchFilter(const Context& context) {
    if (const ObjectRef box = tickedFilterBox(context)) {
        // The new value keeps the kind that the box holds, flag or number, and is set before Click
        // so that the click's code finds the box unticked.
        box->setMember("Value", box->member("Value").isFlag() ? Value(false) : Value(0));
        callMethod(*box, "Click", {});
    }
}

} // namespace nb::dialogs
