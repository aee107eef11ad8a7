#pragma once

#include <QString>

#include <optional>

namespace nb {
struct Context;
class Error;
} // namespace nb

namespace nb::math {

/// Asks for a matrix file to import. A bare name is one in the working folder, where exports write.
std::optional<QString> pickMatrixFile(Context& context);

/// Asks for the name of a file to export into the working folder, ".txt" added, and whether an
/// existing one may be overwritten. Nothing when the user gives no name or keeps the old file; a name
/// that would leave the folder is an Error.
std::optional<QString> askExportPath(Context& context);

/// Tells the user why an export could not be written.
void warnExportFailed(Context& context, const Error& error);

} // namespace nb::math
