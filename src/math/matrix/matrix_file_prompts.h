#pragma once

#include "math/matrix/matrix_file.h"

#include <QString>

#include <functional>
#include <optional>

namespace nb {
struct Context;
class Error;
class Window;
} // namespace nb

namespace nb::math {

/// The title of the warnings of an import.
inline constexpr const char* importWarningTitle = "Matrix Import Error";

/// Asks for a matrix file to import. A bare name is one in the working folder, where exports write.
std::optional<QString> pickMatrixFile(Context& context);

/// Asks for the name of a file to export into the working folder, ".txt" added, and whether an
/// existing one may be overwritten. Nothing when the user gives no name or keeps the old file; a name
/// that would leave the folder is an Error.
std::optional<QString> askExportPath(Context& context);

/// Tells the user why an export could not be written.
void warnExportFailed(Context& context, const Error& error);

/// Publishes the steps of an import, which scripts may take a line at a time: `SetMatrixSizes` and
/// `SelectMatrixObject` tell whether they took their line, and warn under `caption` when not;
/// `ProcessMatrixValues` adds a row to the matrix selected; `SetImportMatrixSizes` applies four
/// sizes that the window accepts.
void addImportSteps(Window& window, std::function<MatrixFileReader()> reader, const QString& caption);

} // namespace nb::math
