#pragma once

#include <QString>

namespace nb {
class Table;
}

namespace nb::expr {

/// The smallest or largest value of a column, the value beside it in another column, and its record.
struct Extreme {
    double value = 0;
    double companion = 0;
    int record = 1;
};

/// Starts from the first row and lets a later row take over only when it is strictly beyond, so a
/// tie keeps the earliest row. An empty table gives 0, 0 and record 1.
Extreme findExtreme(Table& table, const QString& field, const QString& companionField, bool largest);

} // namespace nb::expr
