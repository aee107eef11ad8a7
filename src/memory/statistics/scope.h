#pragma once

#include "memory/cells/domain.h"

#include <QString>

#include <optional>

namespace nb::memory {

/// The cells of a domain within a run of cell numbers, as the statistics routines address them.
struct Scope {
    Domain domain = Domain::All;
    int first = 1;
    std::optional<int> last = {};

    /// Without a last cell, `start` is 0 for all cells, -1 the checked, -2 the unchecked, -3 the non-zero
    /// ones, or else the first cell. With one, `checkCode` is 1 for checked, 3 and up for non-zero and
    /// otherwise for unchecked cells.
    static Scope ofCodes(int start, std::optional<int> last, std::optional<int> checkCode, int cellCount);

    RecordFilter filter(DisplayedSet displayed) const;
    /// The same test in the formula language: "For RECNO() >= 3 And RECNO() <= 6 And Checked".
    QString condition() const;
};

/// Picks cells by a code: 1 checked, 2 unchecked, 3 other than `one`, 4 above it, 5 up to it, 6 from it
/// up to `other`. Any other code picks all.
RecordFilter comparison(int code, double one, double other);

} // namespace nb::memory
