/*
 * Rebuilds a worksheet from the cells that a helper process reads out of an ".xls" file. The first
 * row becomes the header texts, and the later rows pass through valueOf(), one value for each
 * cell.
 */
#include "platform/core/error.h"
#include "platform/core/value_text.h"
#include "platform/desktop/modules.h"
#include "platform/output/workbooks/xls.h"
#include "platform/output/workbooks/xls_apart.h"

namespace nb::output {
namespace {

Value valueOf(const SheetCell& cell) {
    switch (cell.kind) {
    case SheetCell::Kind::Number: return cell.number;
    // Dates arrive as ISO text, and asCell() then applies the same rules to them as to values from
    // a table.
    case SheetCell::Kind::Date: return asCell(QDate::fromString(cell.text, Qt::ISODate));
    case SheetCell::Kind::DateTime: return asCell(QDateTime::fromString(cell.text, Qt::ISODate));
    case SheetCell::Kind::Text: return asCell(cell.text);
    default: return {};
    }
}

} // namespace

Worksheet readXls(const QString& path) {
    const std::optional<SheetCells> read = readCellsApart(helperProgram(xlsReader), path);
    if (!read)
        throw Error(QString("Cannot read %1 as a workbook.").arg(path), path);
    const SheetCells& cells = *read;

    Worksheet sheet;
    // A workbook without rows gives a worksheet without headers, not an error.
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (row == 0) {
            for (const SheetCell& cell : cells[row])
                sheet.headers += valueText(valueOf(cell));
        } else {
            std::ranges::transform(cells[row], std::back_inserter(sheet.rows.emplace_back()), valueOf);
        }
    }
    return sheet;
}

} // namespace nb::output
