#pragma once

#include <QStringList>

namespace nb::dialogs {

/// The lines of a file of comma-separated values, each without its blanks and one trailing comma.
QStringList readDataLines(const QString& path);

} // namespace nb::dialogs
