#pragma once

namespace nb {
struct Context;
}

namespace nb::chartdata {

/// Registers the sales editor and the routines through which scripts make, fill, sum and chart
/// sales tables and their own small tables.
void installSales(Context& context);

} // namespace nb::chartdata
