#pragma once

namespace nb {
struct Context;
}

namespace nb::charts {

/// Registers the tables, windows and routines of the charts.
void install(Context& context);

} // namespace nb::charts
