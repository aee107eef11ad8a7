#pragma once

#include "platform/codecs/codecs.h"
#include "platform/core/value.h"

#include <QStringList>

#include <vector>

namespace nb {
class Table;
}

namespace nb::output {

/// The cells of a spreadsheet: a header row, and under it rows as long as that. Null is an empty cell.
struct Worksheet {
    QStringList headers;
    std::vector<std::vector<Value>> rows;

    /// The room that a column needs, in characters.
    int widthOf(int column) const;
};

/// The named fields of the records that a table shows; with no names, all its fields but the memos.
Worksheet worksheetOf(Table& table, QStringList fieldNames);

/// The number that a spreadsheet keeps for a date or a date-time.
double serialDay(const Value& date);

/// The value as a cell can hold it: an empty text or date is null, and a date from before the
/// spreadsheets' calendar is a text.
Value asCell(const Value& value);

} // namespace nb::output
