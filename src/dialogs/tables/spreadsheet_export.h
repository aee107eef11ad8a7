#pragma once

#include <QString>

namespace nb {
class Table;
class Window;
struct Context;
} // namespace nb

namespace nb::dialogs {

/// What goes into a spreadsheet file, and what happens then.
struct SpreadsheetRequest {
    /// The file's name in the spreadsheets folder, without ".xls".
    QString name;
    /// Field names with commas between them; empty for all.
    QString fields = {};
    /// Hands the rows to the desktop's spreadsheet program too, with a line chart.
    bool plot = false;
    /// Is closed once the file has been written.
    Window* caller = nullptr;
};

/// Writes a table to a workbook, asking before it replaces one. It tells the user how that went, and
/// gives whether the file was written.
bool exportSpreadsheet(Context& context, Table& table, const SpreadsheetRequest& request);
/// The same for the selected table.
bool exportSpreadsheet(Context& context, const SpreadsheetRequest& request);

/// Writes the rows of an ".xls" file beside it as ".xlsx", with a line chart, and opens that.
void plotWorkbook(Context& context, const QString& path);

/// Forgets the workbook that was plotted last. The user's spreadsheet program stays open.
void releaseWorkbookNames(Context& context);

} // namespace nb::dialogs
