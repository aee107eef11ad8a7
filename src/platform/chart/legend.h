#pragma once

#include "platform/chart/sheet.h"

namespace nb::chart {

/// Adds the key to the colours at the edge that the look names. Entries without a name are left out.
void addLegend(Sheet& sheet);

} // namespace nb::chart
