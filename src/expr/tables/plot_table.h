#pragma once

#include <QString>
#include <QStringList>

namespace nb {
class Store;
class Table;
} // namespace nb

namespace nb::expr {

/// Field names for columns named after a user's variables: each is made of letters, digits and "_"
/// only, unlike every other and unlike "Step", so that no name can change what the store does.
QStringList plotColumnNames(const QStringList& variables);

/// Copies chosen fields of a result table into a new table: the step number as "Step", then one
/// column per field, named by `plotColumnNames` of `variables`, in place of any table of that name.
Table& buildPlotTable(Store& store, Table& source, const QStringList& fields, const QStringList& variables,
                      const QString& name);

} // namespace nb::expr
