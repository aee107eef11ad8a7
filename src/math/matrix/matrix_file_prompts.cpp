/*
 * Connects the user and scripts to matrix files: it asks for import and export paths, reports
 * failed exports and publishes the import steps as window methods. Both path functions return an
 * empty optional when no file is to be used, so callers must test the result first. The published
 * steps fetch a reader through `reader` each time they run, so nothing read earlier is kept here
 * between steps.
 */
#include "math/matrix/matrix_file_prompts.h"

#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window.h"

#include <QDir>
#include <QFileInfo>

namespace nb::math {

std::optional<QString> pickMatrixFile(Context& context) {
    std::optional<QString> path = context.prompts.pickFileToOpen(
        {.title = "Import", .extensions = {"txt"}, .prompt = "Select Matrix CSV:"});
    // An absolute path is kept, while "a.txt" is joined to the working folder; left relative, it
    // would depend on the process's current directory.
    if (path && QFileInfo(*path).isRelative())
        path = QDir(context.desktop.folders.working).filePath(*path);
    return path;
}

std::optional<QString> askExportPath(Context& context) {
    QString name =
        dialogs::askText(context, {.title = "Get Filename", .prompt = "Enter Filename:"}).trimmed();
    // The answer was trimmed, so one made of blanks alone also counts as no name.
    if (name.isEmpty())
        return std::nullopt;
    // "M.TXT" stays as typed, while "m.csv" becomes "m.csv.txt".
    if (!name.endsWith(".txt", Qt::CaseInsensitive))
        name += ".txt";
    const QString path = pathInside(context.desktop.folders.working, name);
    if (QFileInfo::exists(path) && !dialogs::ask(context, lib::quoted(name) + " already exists. Overwrite?"))
        return std::nullopt;
    return path;
}

void warnExportFailed(Context& context, const Error& error) {
    dialogs::warn(context, "Export Error",
                  error.message() + (error.detail().isEmpty() ? "" : ": " + error.detail()));
}

void addImportSteps(Window& window, std::function<MatrixFileReader()> reader, const QString& caption) {
    // Turns an optional problem into the script's answer: true when there is none. `window` is
    // held by reference and must outlive the published methods; `caption` is copied.
    const auto taken = [&window, caption](const std::optional<QString>& problem) {
        if (problem)
            dialogs::warnCounting(window.context(), caption, *problem);
        return !problem;
    };
    // Only the first line of the argument counts, and `value(0)` gives an empty string when there
    // is none.
    const auto cleaned = [](const QString& line) { return matrixFileLines(line).value(0); };
    window.addMethod("SetMatrixSizes(line)",
                     [=](const QString& line) { return taken(readHeaderLine(cleaned(line), reader())); });
    window.addMethod("SelectMatrixObject(line)",
                     [=](const QString& line) { return taken(readMarkerLine(cleaned(line), reader())); });
    window.addMethod("ProcessMatrixValues(line)",
                     [=](const QString& line) { reader().addRow(cleaned(line).split(',')); });
    window.addMethod("SetImportMatrixSizes(rows, columns, secondRows, secondColumns)",
                     [=](int rows, int columns, int secondRows, int secondColumns) {
                         // `secondRows` has no place in the sizes, so it is checked against
                         // `columns` instead: 2, 3, 3, 4 gives {2, 3, 4}, while 2, 3, 2, 4 is
                         // ignored without a warning.
                         const MatrixSizes sizes{rows, columns, secondColumns};
                         const MatrixFileReader steps = reader();
                         if (secondRows == columns && steps.accepts(sizes))
                             steps.applySizes(sizes);
                     });
}

} // namespace nb::math
