#pragma once

#include "platform/chart/sheet.h"

namespace nb::chart {

/// Fills the sheet's free room with a pie for each series. Only values above 0 get a slice.
void addPies(Sheet& sheet);

/// Fills the sheet's free room with a ring for each series, the first outermost.
void addRings(Sheet& sheet);

} // namespace nb::chart
