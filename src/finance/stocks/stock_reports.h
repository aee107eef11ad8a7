#pragma once

namespace nb {
struct Context;
}

namespace nb::finance {

/// The reports of the holdings and of the sales.
void addStockReports(Context& context);

} // namespace nb::finance
