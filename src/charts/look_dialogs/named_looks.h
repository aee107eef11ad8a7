#pragma once

#include "charts/look_dialogs/look_tables.h"

#include <QStringList>

namespace nb {
class Table;
}

namespace nb::charts {

/// The first stored look whose name, blanks at its ends aside, is exactly `name` so trimmed: case
/// counts, so "Blue" and "blue" are two looks. 0 when there is none.
int findNamedLook(Table& table, const LookTableSchema& schema, const QString& name);

/// The names of all stored looks, in table order.
QStringList namesOfLooks(Table& table, const LookTableSchema& schema);

/// Puts the looks in the order of their names by character code, so that "Zeta" comes before
/// "alpha" and "Blue" before "Blue Sky".
void sortLooksByName(Table& table, const LookTableSchema& schema);

} // namespace nb::charts
