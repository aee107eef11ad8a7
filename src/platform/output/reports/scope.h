#pragma once

#include "platform/tables/record.h"

#include <QString>

#include <vector>

namespace nb {
class Interpreter;
class TableView;
} // namespace nb

namespace nb::output {

/// The records of a view that a scope takes. A scope is a range
/// ("ALL", "RECORD 3", or from the current record on "REST" and "NEXT 10"), a condition
/// ("FOR nx > 0"), both, or empty.
std::vector<Record> recordsInScope(Interpreter& interpreter, const TableView& view, const QString& scope);

} // namespace nb::output
