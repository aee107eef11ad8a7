/*
 * Registers script routines under two categories, each with a signature, a function and a help
 * text. Table routines resolve a typed name or fall back on the selected table, and what one of
 * them selects is what later browsing, reports and exports work on. Text files are read through
 * numbered handles, whose remaining lines are kept here. The functions hold references to the
 * context or its store, so the context must outlive the registered routines.
 */
#include "dialogs/tables/table_routines.h"

#include "dialogs/tables/browse_window.h"
#include "dialogs/tables/data_lines.h"
#include "dialogs/tables/spreadsheet_dialog.h"
#include "dialogs/tables/spreadsheet_export.h"
#include "dialogs/tables/table_helpers.h"
#include "platform/core/value_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QFileInfo>

namespace nb::dialogs {
namespace {

using OptionalText = std::optional<QString>;

/// The files that scripts are reading. Each is read whole when it is opened, so none needs closing.
class OpenFiles {
public:
    // A handle is the position in the list, counted from 1. Entries are never removed, so a handle
    // stays valid, and opening one path twice gives two handles that read independently. A missing
    // or unreadable file adds nothing.
    int open(const QString& path) {
        if (const QFileInfo file(path); !file.isFile() || !file.isReadable())
            return noFile;
        linesLeft_.push_back(readDataLines(path));
        return static_cast<int>(linesLeft_.size());
    }

    QString nextLine(int handle) {
        // The bounds are tested before the handle is used as an index, so the -1 of a failed open,
        // an unknown handle and a file read to its end all give "##EOF".
        const bool hasMore =
            handle >= 1 && handle <= std::ssize(linesLeft_) && !linesLeft_[handle - 1].isEmpty();
        return hasMore ? linesLeft_[handle - 1].takeFirst() : "##EOF";
    }

private:
    static constexpr int noFile = -1;

    std::vector<QStringList> linesLeft_;
};

/// The program's own tables are always within reach.
bool countsAsOpen(const Table& table) {
    return table.isOpen() || table.store().isOwn(table.name());
}

bool openTable(Store& store, const QString& name) {
    Table* table = findTable(store, name);
    if (table)
        store.select(table);
    return table != nullptr;
}

bool selectTable(Store& store, const QString& name) {
    const Table* table = findTable(store, name);
    // Tested before selecting, so a table that does not count as open leaves the selection as it
    // was.
    return table && countsAsOpen(*table) && openTable(store, name);
}

void closeTable(Store& store, const QString& name) {
    if (Table* table = findTable(store, name))
        table->close();
}

Value currentValue(Table& table, const QString& field) {
    const int index = table.fieldIndex(field.trimmed());
    // An empty table has no current record to read, so the field's kind supplies a blank value
    // instead.
    return table.isEmpty() ? blankValue(table.fields()[index].kind) : table.current().value(index);
}

// False comes back only for a name that is given but not found. A missing or blank name shows the
// selected table, and selectedTable throws if there is none.
bool browseByName(Context& context, const OptionalText& name) {
    if (name && !name->trimmed().isEmpty() && !openTable(context.store, *name))
        return false;
    browse(context, selectedTable(context.store));
    return true;
}

QString pickByBrowsing(Context& context, const QString& field) {
    // The table is held from before the browsing, so the value comes from it even if the selection
    // has changed by the time the grid closes.
    Table& table = selectedTable(context.store);
    browse(context, table);
    return valueText(currentValue(table, field)).trimmed();
}

void reformatTable(Store& store, int decimals, const QString& name, Arguments pairs) {
    std::vector<RoundedCopy> copies;
    // The arguments alternate source and target: "nx", "a", "ny", "b" copy nx to a and ny to b. A
    // source that is blank or not text drops its pair, and the later pairs keep their places.
    for (size_t source = 0; source < pairs.size(); source += 2) {
        if (const QString field = pairs[source].isText() ? pairs[source].text().trimmed() : QString();
            !field.isEmpty())
            copies.push_back({field, conversion::valueAt(pairs, source + 1).text().trimmed()});
    }
    Table& table = store.table(name.trimmed());
    store.select(&table);
    roundInto(table, decimals, copies);
}

void addTableRoutines(Context& context, const Routines::Category& routines) {
    Store& store = context.store;
    routines.add(
        "OpenTable(cTable)", [&store](const QString& name) { return openTable(store, name); },
        "Opens and selects a table; false when there is none of that name.");
    routines.add(
        "SelectTable(cTable)", [&store](const QString& name) { return selectTable(store, name); },
        "Selects a table that is open; false when it is not.");
    routines.add(
        "CloseTable(cTable)", [&store](const QString& name) { closeTable(store, name); }, "Closes a table.");
    routines.add(
        "BrowseInWindow(cTable)", [&context](OptionalText name) { return browseByName(context, name); },
        "Shows a table, or the selected one, in a grid until it is closed.");
    routines.add(
        "cGetExpression(cField)", [&context](const QString& field) { return pickByBrowsing(context, field); },
        "Browses the selected table and gives a field of the record that was left current.");
    routines.add(
        "cGetPieText(cTable)",
        [&store](const QString& name) { return currentValue(store.table(name.trimmed()), "cmemloc"); },
        "The memory cell number in the current record of a table.");
}

void addResultTableRoutines(Context& context, const Routines::Category& routines) {
    Store& store = context.store;
    routines.add(
        "GetMinMathTable(lX)",
        [&store](bool ofX) { return lastRecordOfMinimum(store.table("MathTable"), ofX ? "nx" : "ny"); },
        "The record of the x,y table with the smallest x, or else the smallest y.");
    routines.add(
        "ReformatMathTable(lCommas, nDecimals, cTable, cSource, cTarget)",
        [&store](bool /*commas*/, std::optional<int> decimals, const QString& name, Arguments pairs) {
            // Decimals that are left out round to whole numbers.
            reformatTable(store, decimals.value_or(0), name, pairs);
        },
        "Fills the second field of each pair with the first one's values, rounded.");
    routines.add(
        "cGetFilteredName(cName, cFilteredName)",
        [&context](const QString& name, OptionalText filtered) {
            // The filter box is read at each call, so the answer follows the user's ticks. Without
            // a second name, a ticked box gives "FilteredMathTable".
            return isSearchFilterOn(context) ? filtered.value_or("FilteredMathTable") : name;
        },
        "The second name while the search filter is on, else the first.");
    routines.add(
        "UncheckSearchFilter()", [&context] { uncheckSearchFilter(context); },
        "Switches the search filter off.");
    routines.add(
        "CheckSrchOpen()", [&context] { context.windows.close("oSrchForm"); }, "Closes the search window.");
}

void addTextFileRoutines(Context& context, const Routines::Category& routines) {
    // Both routines below share this one list through their copies of the pointer, which keep it
    // alive after this function returns.
    const auto files = std::make_shared<OpenFiles>();
    // Copied at registration, so a working folder that changes later has no effect on OpenFile. An
    // absolute path given as the name is used as it stands.
    const QString folder = context.desktop.folders.working;
    routines.add(
        "OpenFile(cFileName)",
        [files, folder](const QString& name) { return files->open(QDir(folder).filePath(name.trimmed())); },
        "Opens a text file for reading and gives its handle, or -1.");
    routines.add(
        "cGetNextFileLine(nHandle)", [files](int handle) { return files->nextLine(handle); },
        "The next line of a file without its blanks and trailing comma, or \"##EOF\".");
}

void addOutputRoutines(Context& context, const Routines::Category& routines) {
    routines.add(
        "DoThisReport(cReport, lHtml, lFirstPageOnly, lPreview, lNewerEngine, cTitle, cSubtitle)",
        [&context](const QString& report, bool html, bool firstPageOnly, bool preview, Value /*newerEngine*/,
                   OptionalText title, OptionalText subtitle) {
            const QString text = report.trimmed();
            // The first word names the report and the rest is its scope: "sales next 5" gives
            // "sales" and "next 5". A preview is forced unless only the first page is wanted, so
            // it is skipped only with firstPageOnly set and preview off.
            output::printReport(context, text.section(' ', 0, 0),
                                {.scope = text.section(' ', 1),
                                 .title = title.value_or(QString()),
                                 .subtitle = subtitle.value_or(QString()),
                                 .firstPageOnly = firstPageOnly,
                                 .preview = preview || !firstPageOnly,
                                 .html = html});
        },
        "Previews and prints a report of the selected table, or writes it as HTML.");
    routines.add(
        "SaveAndStartExcel(cFileName, cFields, lPlot, oForm)",
        [&context](const QString& name, OptionalText fields, bool plot, const Value& caller) {
            // A script may pass any value here. Whatever is not a window becomes null, and the
            // export then has no caller to close.
            Window* window = caller.isObject() ? dynamic_cast<Window*>(caller.object().get()) : nullptr;
            exportSpreadsheet(context, {name, fields.value_or(QString()), plot, window});
        },
        "Saves fields of the selected table as a workbook, and charts them if asked.");
    routines.add(
        "PlotFromExcel(cPath)", [&context](const QString& path) { plotWorkbook(context, path); },
        "Opens a workbook's rows in the spreadsheet program, with a line chart.");
    routines.add(
        "ReleaseExcelVariables()", [&context] { releaseWorkbookNames(context); },
        "Forgets the workbook that was charted last.");
}

} // namespace

void installTableTools(Context& context) {
    addSpreadsheetDialogs(context.windows);
    // The signature, help text and category of each routine are also what the function catalogues
    // list, so a change of wording shows there after their next refresh.
    const Routines::Category tables = context.routines.category("Tables");
    addTableRoutines(context, tables);
    addResultTableRoutines(context, tables);
    const Routines::Category files = context.routines.category("Reports and Files");
    addTextFileRoutines(context, files);
    addOutputRoutines(context, files);
}

} // namespace nb::dialogs
