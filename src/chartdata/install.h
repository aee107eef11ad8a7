#pragma once

namespace nb {
struct Context;
}

/// Data that users type for charts: data sets for the chart data window and monthly sales tables.
namespace nb::chartdata {

/// Registers the tables, windows and routines of the typed chart data.
void install(Context& context);

} // namespace nb::chartdata
