#include "math/matrix/matrix_file_prompts.h"

#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace nb::math {

std::optional<QString> pickMatrixFile(Context& context) {
    std::optional<QString> path = context.prompts.pickFileToOpen(
        {.title = "Import", .extensions = {"txt"}, .prompt = "Select Matrix CSV:"});
    if (path && QFileInfo(*path).isRelative())
        path = QDir(context.desktop.folders.working).filePath(*path);
    return path;
}

void warnExportFailed(Context& context, const Error& error) {
    dialogs::warn(context, "Export Error",
                  error.message() + (error.detail().isEmpty() ? "" : ": " + error.detail()));
}

} // namespace nb::math
