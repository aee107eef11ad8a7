#pragma once

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace nb {
class Store;
class Table;
struct Context;
} // namespace nb

namespace nb::dialogs {

/// The table of a name that a user or a script gave, or null.
Table* findTable(Store& store, const QString& typedName);

/// The selected table; an Error when there is none.
Table& selectedTable(const Store& store);

/// The number of the last record that holds a field's smallest value; 1 in an empty table.
int lastRecordOfMinimum(Table& table, const QString& field);

/// A field of numbers, and the one that holds its rounded copy.
struct RoundedCopy {
    QString source;
    QString target;
};

/// Each record's source values, in the order of the copies, as they are read.
using SourceValues = std::function<void(int number, std::span<const double> values)>;

/// Gives each target its source's value as a display with that many decimals shows it, in one
/// pass that hands the sources on to `seen`.
void roundInto(Table& table, int decimals, const std::vector<RoundedCopy>& copies,
               const SourceValues& seen = {});

/// Whether the search window is open with its filter box ticked.
bool isSearchFilterOn(const Context& context);

/// Unticks that box as a user would, if it is ticked.
void uncheckSearchFilter(const Context& context);

} // namespace nb::dialogs
