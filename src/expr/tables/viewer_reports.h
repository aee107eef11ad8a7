#pragma once

namespace nb {
struct Context;
}

namespace nb::expr {

/// The report layouts of the result-table viewers: the whole table and the rows that a search let
/// through, for each of the x,y, the x,y,z, the equation results and the variable tables.
void addViewerReports(Context& context);

} // namespace nb::expr
