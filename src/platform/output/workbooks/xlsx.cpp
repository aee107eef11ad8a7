/*
 * Makes a workbook with a chart through the codecs' writer. The worksheet is converted to a
 * ChartedSheet, written to a file in a temporary folder and read back as bytes. The folder is
 * deleted when toChartedXlsx() returns or throws.
 */
#include "platform/output/workbooks/xlsx.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/output/codecs.h"

#include <QTemporaryDir>

#include <algorithm>

namespace nb::output {
namespace {

// Dates travel as serial numbers here, unlike the cells that readXls() receives, which carry them
// as ISO text.
SheetCell cellOf(const Value& value) {
    using Kind = SheetCell::Kind;
    switch (value.kind()) {
    case Value::Kind::Number: return {Kind::Number, value.number(), {}};
    case Value::Kind::Date: return {Kind::Date, serialDay(value), {}};
    case Value::Kind::DateTime: return {Kind::DateTime, serialDay(value), {}};
    case Value::Kind::Flag: return {Kind::Flag, value.flag() ? 1.0 : 0.0, {}};
    case Value::Kind::Text: return {Kind::Text, 0, value.text()};
    default: return {};
    }
}

ChartedSheet chartedSheetOf(const Worksheet& sheet, const QString& chartTitle) {
    ChartedSheet charted{{}, {}, {}, chartTitle};
    // The reference holds until charted.cells grows again, which may move its rows. The headers
    // are complete by then.
    std::vector<SheetCell>& headers = charted.cells.emplace_back();
    for (int column = 0; column < sheet.headers.size(); ++column) {
        headers.push_back(cellOf(sheet.headers[column]));
        charted.widths.push_back(sheet.widthOf(column));
        // A single number among the rows makes the column a line, even when its other cells are
        // texts or empty. A sheet without rows gets no lines.
        if (std::ranges::any_of(sheet.rows, [column](const auto& row) { return row[column].isNumber(); }))
            charted.lineColumns.push_back(column);
    }
    for (const std::vector<Value>& row : sheet.rows) {
        std::vector<SheetCell>& cells = charted.cells.emplace_back();
        std::ranges::transform(row, std::back_inserter(cells), cellOf);
    }
    return charted;
}

} // namespace

QByteArray toChartedXlsx(const Worksheet& sheet, const QString& chartTitle) {
    const Codecs& writer = codecs();
    // The library writes only to files.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error("Cannot make the workbook: there is no room for temporary files.");
    const QString path = folder.filePath("chart.xlsx");
    const QString failure = writer.writeChartedXlsx(path, chartedSheetOf(sheet, chartTitle));
    if (!failure.isEmpty())
        throw Error(QString("Cannot make the workbook: %1").arg(failure));
    // The bytes have to be read here, while the folder still exists.
    return readFile(path);
}

} // namespace nb::output
