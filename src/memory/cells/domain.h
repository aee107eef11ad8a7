#pragma once

#include "memory/cells/displayed_set.h"
#include "platform/tables/record.h"

#include <QString>

namespace nb::memory {

/// A group of cells that an operation applies to. The numbers are the codes of scripts and settings.
enum class Domain {
    Selected = 0, ///< The one cell on which the operation was invoked.
    All = 1,
    Checked = 2,
    NonZero = 3,
    Unchecked = 4,
    Positive = 5,
    Negative = 6,
    Displayed = 10,
    Even = 11,
    Odd = 12,
};

/// How a domain is written.
struct DomainWords {
    QString full;      ///< "Checked Mem Cells"
    QString brief;     ///< "Checked"
    QString condition; ///< "For Checked", for scripts; empty for `Domain::Selected`.
};

/// Whether a code that came from a script or a setting names a domain.
bool isKnown(Domain domain);

/// The words of a domain; all empty for an unknown one.
DomainWords wordsOf(Domain domain);

/// Picks a domain's cells. `Domain::Selected` and unknown codes set no condition and pick every cell.
RecordFilter cellsOf(Domain domain, DisplayedSet displayed);

/// Picks the cells that two filters agree on. The second is asked only about those that pass the first.
RecordFilter both(RecordFilter first, RecordFilter second);

} // namespace nb::memory
