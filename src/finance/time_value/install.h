#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::finance {

/// Registers the six calculators for money over time.
void installTimeValue(const tools::Suite& suite);

} // namespace nb::finance
