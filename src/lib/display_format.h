#pragma once

#include <QString>

namespace nb::lib {

/// How a window shows numbers: its "Commas" box and its decimals list.
struct DisplayFormat {
    /// The count of decimals that stands for scientific form, the last entry of a decimals list.
    static constexpr int scientific = 13;

    bool commas = false;
    int decimals = 2;

    bool operator==(const DisplayFormat&) const = default;
};

/// The display text of a number. Commas begin at 1000 before rounding, so 999.5 gives "1000".
QString formatNumber(double value, DisplayFormat format);

/// The number that `formatNumber` shows, as it reads back from the display, found without the text.
double shownNumber(double value, int decimals);

/// `formatNumber` with "$" in front, before any minus sign. The scientific form has none.
QString formatCurrency(double value, DisplayFormat format);

/// The scientific form of the result-table labels, which write 0 with ten decimals.
QString eFormat(double value);

} // namespace nb::lib
