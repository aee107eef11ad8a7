#pragma once

namespace nb {
struct Context;
}

namespace nb::expr {

/// The name of the report that prints an equation tab: its equation, variables and string variables.
inline constexpr auto tabReportName = "eqprocpagerport";

void addTabReport(Context& context);

} // namespace nb::expr
