/*
 * Finds, lists and sorts named looks by their trimmed names, using record numbers that start at 1,
 * which leaves 0 free for "not found".
 */
#include "charts/look_dialogs/named_looks.h"

#include "platform/tables/record.h"
#include "platform/tables/table.h"

namespace nb::charts {

int findNamedLook(Table& table, const LookTableSchema& schema, const QString& name) {
    const QString wanted = name.trimmed();
    for (int number = 1; number <= table.count(); ++number) {
        if (table.at(number)[schema.name].trimmed() == wanted)
            return number;
    }
    return 0;
}

QStringList namesOfLooks(Table& table, const LookTableSchema& schema) {
    QStringList names;
    for (const QString& name : table.column(schema.name))
        names.append(name.trimmed());
    return names;
}

void sortLooksByName(Table& table, const LookTableSchema& schema) {
    const QStringList names = namesOfLooks(table, schema);
    std::vector<int> numbers(names.size());
    for (int number = 1; number <= names.size(); ++number)
        numbers[number - 1] = number;
    // Sorts record numbers, not records: Zeta, Blue, alpha gives 2, 1, 3. Being stable, it keeps
    // looks of equal name in their order, so findNamedLook() still finds the same one first.
    std::ranges::stable_sort(numbers, [&](int a, int b) { return names[a - 1] < names[b - 1]; });
    table.rearrange(numbers);
}

} // namespace nb::charts
