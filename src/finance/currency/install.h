#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::finance {

/// Registers the currency tables, the currency window, the list of all rates and their report.
void installCurrency(const tools::Suite& suite);

} // namespace nb::finance
