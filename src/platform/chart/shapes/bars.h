#pragma once

#include "platform/chart/sheet.h"

namespace nb::chart {

/// Fills the sheet's free room with the bar chart of the look's type.
void addBars(Sheet& sheet);

} // namespace nb::chart
