/*
 * Writes a table's fields to an .xls workbook and, on request, a charted .xlsx copy that it opens.
 * Both public exports go through exportTable(), which builds the workbook, asks about existing
 * files, writes, reports, closes the caller and only then opens anything. plotWorkbook() starts
 * from an existing workbook instead and joins at the charting step. A charted copy that has been
 * opened is also published to scripts under three names, until releaseWorkbookNames() takes them
 * back.
 */
#include "dialogs/tables/spreadsheet_export.h"

#include "dialogs/dialogs.h"
#include "dialogs/tables/table_helpers.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/workbooks/xls.h"
#include "platform/output/workbooks/xlsx.h"
#include "platform/script/interpreter.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QFileInfo>

namespace nb::dialogs {
namespace {

constexpr auto resultBox = "ShowMsgWinXSt";
constexpr int failureSeconds = 5;
constexpr int pathPoints = 7;
// Stands in the seconds place of the result box. A false flag changes nothing in the plan, and
// this module has no seconds of its own, so the success message stays until it is closed.
constexpr bool leftOpen = false;
constexpr const char* workbookNames[] = {"oexcel", "oworkbook", "oworksheet"};

QStringList fieldNames(const QString& list) {
    QStringList names = list.trimmed().split(',', Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

QString workbookPath(const Context& context, const QString& typedName) {
    // Quotation marks around or inside the typed name are dropped, so "Run 1" in quotes is saved
    // as Run 1.xls.
    const QString name = QString(typedName).remove('"').trimmed();
    return pathInside(context.desktop.folders.spreadsheets(), name) + ".xls";
}

/// The charted copy of a workbook goes into the spreadsheets folder, wherever the workbook was read from.
QString chartedPath(const Context& context, const QString& path) {
    // Only the last extension is replaced: run.1.xls gives run.1.xlsx.
    return QDir(context.desktop.folders.spreadsheets())
        .filePath(QFileInfo(path).completeBaseName() + ".xlsx");
}

/// Asks once, about the first of the files that is there already.
bool mayReplace(Context& context, const QStringList& paths) {
    for (const QString& path : paths) {
        if (const QFileInfo file(path); file.exists())
            return context.prompts.confirm("Replace File",
                                           file.fileName() + " already exists, overwrite it?");
    }
    return true;
}

void publishWorkbook(Context& context, const QString& path) {
    const auto workbook = std::make_shared<ScriptObject>();
    // The property holds its own copy of the path, because it is read long after this function has
    // returned.
    workbook->addProperty("FullName", [path] { return path; });
    // All three names refer to one shared object, so each gives the same FullName.
    for (const char* name : workbookNames)
        context.interpreter.set(name, ObjectRef(workbook));
}

void openWithChart(Context& context, const output::Worksheet& sheet, const QString& path) {
    const QString charted = chartedPath(context, path);
    // The folder may not exist yet when the workbook was read from somewhere else.
    createFolder(context.desktop.folders.spreadsheets());
    writeFile(charted, output::toChartedXlsx(sheet, QFileInfo(path).completeBaseName()));
    context.desktop.opener.openFile(charted);
    // Published last, so a failure to write or open the copy leaves the three names as they were.
    publishWorkbook(context, charted);
}

// The last resort, so a failure ends in a warning and goes no further.
void openWithoutChart(Context& context, const QString& path) {
    try {
        context.desktop.opener.openFile(path);
    } catch (const Error&) {
        warn(context, "Problem finding Excel", "Excel not in expected location.  Open manually");
    }
}

// The plain workbook is already on disk by now. If the chart cannot be made or opened, that
// workbook is opened instead, and the export still counts as a success.
void openExported(Context& context, const output::Worksheet& sheet, const QString& path) {
    try {
        openWithChart(context, sheet, path);
    } catch (const Error&) {
        openWithoutChart(context, path);
    }
}

/// Without a table, the selected one is exported.
bool exportTable(Context& context, Table* table, const SpreadsheetRequest& request) {
    // The caller may be closed while a message is up.
    const ObjectRef caller = request.caller ? ObjectRef(*request.caller) : ObjectRef();
    QString path;
    output::Worksheet sheet;
    try {
        path = workbookPath(context, request.name);
        sheet =
            output::worksheetOf(table ? *table : selectedTable(context.store), fieldNames(request.fields));
        // The workbook is built in memory before the user is asked about overwriting, so a bad
        // field or table leaves the existing files untouched.
        const QByteArray workbook = output::toXls(sheet);
        if (!mayReplace(context,
                        request.plot ? QStringList{path, chartedPath(context, path)} : QStringList{path}))
            return false;
        writeFile(path, workbook);
    } catch (const Error& error) {
        context.windows.run(resultBox, {error.message(), "Problem Encountered", failureSeconds});
        return false;
    }

    context.windows.run(resultBox,
                        {"Saved to: \"" + path + "\"", "Excel Data Save Successful", leftOpen, pathPoints});
    // Tests the reference and not the raw pointer, which may point to a window that is gone by
    // now.
    if (caller)
        request.caller->close();
    if (request.plot)
        openExported(context, sheet, path);
    return true;
}

} // namespace

bool exportSpreadsheet(Context& context, Table& table, const SpreadsheetRequest& request) {
    return exportTable(context, &table, request);
}

bool exportSpreadsheet(Context& context, const SpreadsheetRequest& request) {
    return exportTable(context, nullptr, request);
}

void plotWorkbook(Context& context, const QString& path) {
    // A relative name is looked up in the spreadsheets folder, while an absolute path is used as
    // it stands.
    const QString file = QDir(context.desktop.folders.spreadsheets()).filePath(path.trimmed());
    // Nothing is caught in this function, so an error in reading, writing or opening reaches the
    // caller.
    const output::Worksheet sheet = output::readXls(file);
    if (mayReplace(context, {chartedPath(context, file)}))
        openWithChart(context, sheet, file);
}

void releaseWorkbookNames(Context& context) {
    for (const char* name : workbookNames)
        context.interpreter.release(name);
}

} // namespace nb::dialogs
