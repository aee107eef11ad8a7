/*
 * Keeps named equations as rows of one table and hands them out by record number. A save writes
 * the text and the flags first and then, when there is data, passes the same row on to have the
 * ten values and the iteration settings written. Reading rebuilds the data from the row, with or
 * without a check of its with-data flag. The flags decide what counts, because the other fields
 * can still hold what an earlier save left there.
 */
#include "expr/equations/saved_equations.h"

#include "platform/tables/store.h"

#include <algorithm>

namespace nb::expr {
namespace {

// Slot 3 gives the field `nv3`: the slot number is part of the stored field name.
NumberField valueField(Schema& schema, int slot) {
    return NumberField{schema, QStringLiteral("nv%1").arg(slot)};
}

} // namespace

SavedEquationsSchema::SavedEquationsSchema()
    : Schema(QStringLiteral("SavedEquations")), values{valueField(*this, 1), valueField(*this, 2),
                                                       valueField(*this, 3), valueField(*this, 4),
                                                       valueField(*this, 5), valueField(*this, 6),
                                                       valueField(*this, 7), valueField(*this, 8),
                                                       valueField(*this, 9), valueField(*this, 10)} {}

const SavedEquationsSchema savedEquations;

// Sorts pairs of upper-cased name and record number by name alone. The sort is stable, so names
// that differ only in case, such as "Ohm" and "OHM", keep their table order.
std::vector<int> savedInListOrder(Store& store) {
    Table& table = store[savedEquations];
    std::vector<std::pair<QString, int>> named;
    for (Record row : table)
        named.emplace_back(QString(row[savedEquations.name]).toUpper(), row.number());
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<int> numbers;
    for (const auto& [name, number] : named)
        numbers.push_back(number);
    return numbers;
}

std::optional<int> findSavedEquation(Store& store, const QString& name) {
    const QString wanted = name.trimmed();
    // Case counts here, unlike in the order of the list: "Ohm" does not find "OHM".
    const auto found = store[savedEquations].find(
        [&wanted](Record row) { return QString(row[savedEquations.name]).trimmed() == wanted; });
    return found ? std::optional(found->number()) : std::nullopt;
}

int saveEquation(Store& store, std::optional<int> row, const QString& name, const QString& equation,
                 const std::optional<SavedData>& data) {
    Table& table = store[savedEquations];
    // The mark is cleared on the other rows first, so that only the row written below carries it.
    for (Record saved : table)
        if (saved[savedEquations.justSaved])
            saved.set(savedEquations.justSaved, false);
    // A row number that has no record leads to a new record, not to an error.
    Record saved = row && table.has(*row) ? table.at(*row) : table.append();
    saved.set({{savedEquations.name, name},
               {savedEquations.equation, equation.trimmed()},
               {savedEquations.justSaved, true},
               {savedEquations.withData, data.has_value()}});
    // Without data, a reused row keeps its old values and iteration fields; `withData`, now false,
    // tells that they do not count.
    if (data)
        storeData(saved, *data);
    return saved.number();
}

void storeData(Record saved, const SavedData& data) {
    // Slots count from 1 and the arrays from 0, so slot 1, the result, is element 0.
    for (int slot = 1; slot <= 10; ++slot)
        saved.set(savedEquations.values[slot - 1], data.values[slot - 1]);
    // Written on each call, so that data without iteration switches off the settings of an earlier
    // save, which stay in the row.
    saved.set(savedEquations.iterates, data.iteration.has_value());
    if (const auto& iteration = data.iteration)
        saved.set({{savedEquations.direction, double(iteration->direction)},
                   {savedEquations.variablePosition, double(iteration->variablePosition)},
                   {savedEquations.step, iteration->step},
                   {savedEquations.watchedPosition, double(iteration->watchedPosition)},
                   {savedEquations.comparisonPosition, double(iteration->comparisonPosition)},
                   {savedEquations.until, iteration->until},
                   {savedEquations.recordsSteps, iteration->recordsSteps}});
}

std::optional<SavedData> savedData(const Record& row) {
    return row[savedEquations.withData] ? std::optional(dataIn(row)) : std::nullopt;
}

SavedData dataIn(const Record& row) {
    SavedData data;
    for (int slot = 1; slot <= 10; ++slot)
        data.values[slot - 1] = row[savedEquations.values[slot - 1]];
    // With the flag off, `iteration` stays null and the settings in the row are not read.
    if (row[savedEquations.iterates])
        data.iteration = SavedIteration{
            .direction = int(row[savedEquations.direction]),
            .variablePosition = int(row[savedEquations.variablePosition]),
            .step = row[savedEquations.step],
            .watchedPosition = int(row[savedEquations.watchedPosition]),
            .comparisonPosition = int(row[savedEquations.comparisonPosition]),
            .until = row[savedEquations.until],
            .recordsSteps = row[savedEquations.recordsSteps],
        };
    return data;
}

void deleteSavedEquation(Store& store, int row) {
    Table& table = store[savedEquations];
    if (table.has(row))
        table.remove(row);
}

} // namespace nb::expr
