#pragma once

#include "platform/output/workbooks/worksheet.h"

#include <QByteArray>

namespace nb::output {

/// The sheet as an ".xlsx" workbook with a line chart beside the cells. Each column of numbers is a
/// line; a first column of texts or dates labels the points.
QByteArray toChartedXlsx(const Worksheet& sheet, const QString& chartTitle);

} // namespace nb::output
