#pragma once

namespace nb {
struct Context;
}

namespace nb::charts {

/// Registers the titles and colour dialogs of the chart windows, with their tables.
void installLookDialogs(Context& context);

} // namespace nb::charts
