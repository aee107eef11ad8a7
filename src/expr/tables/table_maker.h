#pragma once

#include "expr/tables/generation.h"

#include <QString>

#include <functional>
#include <utility>

namespace nb {
class Interpreter;
class Store;
class Table;
} // namespace nb

namespace nb::expr {

/// A pair formula's y part and z part, split at its first ":"; the z part is empty without one.
std::pair<QString, QString> pairParts(const QString& formula);

/// The table that a method fills: XYZ for a pair, MathTable for the rest.
Table& resultTable(Store& store, Method method);

/// Empties the method's table and fills it from the formula text, with `name` as the title of the
/// first row. x is bound in the formula, and n too in a sum. A formula that fails throws its Error,
/// and the rows made so far stay.
void fillResultTable(Interpreter& interpreter, Store& store, const TableRequest& request,
                     const QString& formula, const QString& name, const std::function<bool()>& stopped = {});

} // namespace nb::expr
