/*
 * Reads the active worksheet of an old binary Excel workbook into rows of cells, each padded to
 * the sheet's full width.
 */
#include "platform/codecs/codec_functions.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

namespace nb::codecs {
namespace {

// A cell that cannot be read, or whose type has no counterpart here, becomes an empty cell and
// does not stop the reading.
SheetCell cellAt(const void* book, unsigned row, unsigned short column) {
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
        return {};
    // The value is a union, so the text may be read only for the types that hold one; hence a
    // function and not a variable.
    const auto text = [&cell] { return QString::fromUtf8(cell.value.text_value); };
    using Kind = SheetCell::Kind;
    switch (cell.type) {
    case FREEXL_CELL_INT: return {Kind::Number, static_cast<double>(cell.value.int_value), {}};
    case FREEXL_CELL_DOUBLE: return {Kind::Number, cell.value.double_value, {}};
    case FREEXL_CELL_DATE: return {Kind::Date, 0, text()};
    case FREEXL_CELL_DATETIME: return {Kind::DateTime, 0, text()};
    // A time without a date has no kind of its own and is kept as text.
    case FREEXL_CELL_TIME:
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return {Kind::Text, 0, text()};
    default: return {};
    }
}

} // namespace

bool readXls(const QString& path, SheetCells& cells) {
    const void* book = nullptr;
    // Set up before the opening, and by reference, so that every return closes whatever handle was
    // opened by then.
    const auto closeBook = qScopeGuard([&book] { freexl_close(book); });
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_open(QFile::encodeName(path).constData(), &book) != FREEXL_OK ||
        freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return false;
    // Rows are added only once all the steps above have worked, so a failure leaves the caller's
    // cells untouched. Rows already there are kept.
    for (unsigned row = 0; row < rows; ++row) {
        std::vector<SheetCell>& line = cells.emplace_back();
        for (unsigned short column = 0; column < columns; ++column)
            line.push_back(cellAt(book, row, column));
    }
    return true;
}

} // namespace nb::codecs
