#pragma once

#include "platform/output/workbooks/worksheet.h"

#include <QByteArray>

namespace nb::output {

/// The sheet as an Excel 5.0 workbook. More rows, more columns or a longer text than the format
/// holds is an Error. Texts are stored in Windows-1252, and never as formulas.
QByteArray toXls(const Worksheet& sheet);

/// The first sheet of an ".xls" file, whose first row is taken for the headers.
Worksheet readXls(const QString& path);

} // namespace nb::output
