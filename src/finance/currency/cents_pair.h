#pragma once

#include "platform/ui/controls/spinner.h"

namespace nb::finance {

/// An amount box with the box beside it that steps its hundredths.
class CentsPair {
public:
    /// `highestByArrows` is where the amount's arrows stop.
    CentsPair(Container& parent, const QString& amountName, const QString& centsName, double highestByArrows);

    Spinner amount;
    Spinner cents;

    /// Sets the amount and its cents to 0, as a right-click on the amount does.
    void clear();
};

} // namespace nb::finance
