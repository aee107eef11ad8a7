#pragma once

namespace nb {
class WindowRegistry;
}

namespace nb::dialogs {

/// Registers the dialogs that ask for a workbook's name and export the selected table:
/// `savetoexcel` (fields, proposal, centre, top, table) and `savetoexcelxyz` (proposal, centre, top).
void addSpreadsheetDialogs(WindowRegistry& windows);

} // namespace nb::dialogs
