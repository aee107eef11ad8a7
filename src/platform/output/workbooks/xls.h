#pragma once

#include "platform/output/workbooks/worksheet.h"

#include <QByteArray>

namespace nb::output {

/// What becomes of a text longer than a cell of the format holds.
enum class LongTexts { Refuse, Cut };

/// The sheet as an Excel 5.0 workbook. More rows or more columns than the format holds is an
/// Error, and so is a longer text unless it is to be cut. Texts are stored in Windows-1252, and
/// never as formulas.
QByteArray toXls(const Worksheet& sheet, LongTexts longTexts = LongTexts::Refuse);

/// The first sheet of an ".xls" file, whose first row is taken for the headers.
Worksheet readXls(const QString& path);

} // namespace nb::output
