#pragma once

#include "memory/operations/cell_functions.h"

#include <span>
#include <vector>

namespace nb::memory {

/// A bar of the cell menu's conversions: a conversion of the library by its code, or, where the library
/// has none for the pair, a factor of its own.
struct ConversionBar {
    const char* prompt;
    int code = 0;
    double factor = 0;

    CellFunction function() const;
};

/// One category of conversions, in groups that separators stand between.
struct ConversionPopup {
    const char* title;
    std::vector<std::vector<ConversionBar>> groups;
};

/// The categories in the order that the menu shows them.
std::span<const ConversionPopup> conversionPopups();

} // namespace nb::memory
