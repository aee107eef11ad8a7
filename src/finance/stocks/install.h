#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::finance {

/// Registers the stock tables and settings, the portfolio and its windows, and their reports.
void installStocks(const tools::Suite& suite);

} // namespace nb::finance
