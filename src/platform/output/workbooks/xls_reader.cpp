#include "platform/output/workbooks/xls.h"

#include "platform/core/error.h"
#include "platform/core/value_text.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace nb::output {
namespace {

Value cellAt(const void* book, unsigned row, unsigned short column) {
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
        return {};
    const auto text = [&cell] { return QString::fromUtf8(cell.value.text_value); };
    switch (cell.type) {
    case FREEXL_CELL_INT: return cell.value.int_value;
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_DATE: return asCell(QDate::fromString(text(), Qt::ISODate));
    case FREEXL_CELL_DATETIME: return asCell(QDateTime::fromString(text(), Qt::ISODate));
    case FREEXL_CELL_TIME:
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return asCell(text());
    default: return {};
    }
}

} // namespace

Worksheet readXls(const QString& path) {
    const void* book = nullptr;
    const auto closeBook = qScopeGuard([&book] { freexl_close(book); });
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_open(QFile::encodeName(path).constData(), &book) != FREEXL_OK ||
        freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        throw Error(QString("Cannot read %1 as a workbook.").arg(path), path);

    Worksheet sheet;
    for (unsigned short column = 0; column < columns; ++column)
        sheet.headers += valueText(cellAt(book, 0, column));
    for (unsigned row = 1; row < rows; ++row) {
        std::vector<Value>& cells = sheet.rows.emplace_back();
        for (unsigned short column = 0; column < columns; ++column)
            cells.push_back(cellAt(book, row, column));
    }
    return sheet;
}

} // namespace nb::output
