// Reads the first sheet of an ".xls" file and writes its cells to standard output as plain lines. The
// program runs as a short-lived process of its own, so that a damaged file that leads the reading
// library astray harms nothing but this process: the calculator only ever sees the plain lines.

#include "platform/codecs/cell_lines.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

#include <cstdio>

namespace nb {
namespace {

SheetCell cellAt(const void* book, unsigned row, unsigned short column) {
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
        return {};
    const auto text = [&cell] { return QString::fromUtf8(cell.value.text_value); };
    using Kind = SheetCell::Kind;
    switch (cell.type) {
    case FREEXL_CELL_INT: return {Kind::Number, static_cast<double>(cell.value.int_value), {}};
    case FREEXL_CELL_DOUBLE: return {Kind::Number, cell.value.double_value, {}};
    case FREEXL_CELL_DATE: return {Kind::Date, 0, text()};
    case FREEXL_CELL_DATETIME: return {Kind::DateTime, 0, text()};
    case FREEXL_CELL_TIME:
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return {Kind::Text, 0, text()};
    default: return {};
    }
}

bool writeCells(const char* path) {
    const void* book = nullptr;
    const auto closeBook = qScopeGuard([&book] { freexl_close(book); });
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_open(path, &book) != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return false;
    for (unsigned row = 0; row < rows && columns > 0; ++row) {
        std::vector<SheetCell> line;
        for (unsigned short column = 0; column < columns; ++column)
            line.push_back(cellAt(book, row, column));
        const QByteArray plain = cell_lines::lineOf(line);
        if (std::fwrite(plain.constData(), 1, plain.size(), stdout) != std::size_t(plain.size()))
            return false;
    }
    return std::fflush(stdout) == 0;
}

} // namespace
} // namespace nb

int main(int arguments, char** values) {
    if (arguments != 2)
        return 2;
    return nb::writeCells(values[1]) ? 0 : 1;
}
