#pragma once

#include <QString>

#include <vector>

namespace nb {

/// A spreadsheet cell as the file formats hold it. A date is a serial day when written, and a text in
/// ISO form when read.
struct SheetCell {
    enum class Kind { Empty, Number, Date, DateTime, Flag, Text };

    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
};

/// Rows of cells; the first holds the headers.
using SheetCells = std::vector<std::vector<SheetCell>>;

} // namespace nb
