#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nb {

/// Splits comma-separated text into lines of cells. A cell in double quotes may hold commas, line
/// breaks and doubled quotes. Empty lines are left out.
std::vector<QStringList> parseCsv(const QString& text);

/// Reads a UTF-8 file or resource as `parseCsv` does; an error when it cannot be read.
std::vector<QStringList> readCsv(const QString& path);

} // namespace nb
