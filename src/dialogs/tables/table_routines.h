#pragma once

namespace nb {
struct Context;
}

namespace nb::dialogs {

/// Registers the routines for tables, text files, reports and spreadsheets, and their dialogs.
void installTableTools(Context& context);

} // namespace nb::dialogs
