#pragma once

#include "platform/chart/sheet.h"

namespace nb::chart {

/// Fills the sheet's free room with a marker for each value.
void addPoints(Sheet& sheet);

/// Fills the sheet's free room with straight, stepped or smooth lines, which are ribbons in depth.
void addLines(Sheet& sheet);

/// Fills the sheet's free room with areas that stand on the zero line or on each other.
void addAreas(Sheet& sheet);

} // namespace nb::chart
