// Whatever an ".xls" file holds, reading it gives cells or nothing, and never harms the program: the
// file is read by the helper program in a process of its own, and the plain lines that come back are
// checked as strictly, whatever they hold.

#include "platform/codecs/cell_lines.h"
#include "platform/output/workbooks/xls_apart.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace nb;

namespace {

QString helper;
QString book;

void mustBeSound(const std::optional<SheetCells>& cells) {
    if (!cells)
        return;
    for (const std::vector<SheetCell>& row : *cells) {
        for (const SheetCell& cell : row) {
            if (cell.kind == SheetCell::Kind::Number && !std::isfinite(cell.number))
                std::abort();
        }
    }
}

/// Lines that were read write back as the same lines.
void mustRoundTrip(const std::optional<SheetCells>& cells) {
    if (!cells)
        return;
    QByteArray lines;
    for (const std::vector<SheetCell>& row : *cells)
        lines += cell_lines::lineOf(row);
    const std::optional<SheetCells> again = cell_lines::cellsOf(lines);
    if (!again || again->size() != cells->size())
        std::abort();
    for (std::size_t row = 0; row < cells->size(); ++row) {
        for (std::size_t column = 0; column < (*cells)[row].size(); ++column) {
            const SheetCell& one = (*cells)[row][column];
            const SheetCell& other = (*again)[row].at(column);
            if (one.kind != other.kind || one.number != other.number || one.text != other.text)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* arguments, char*** values) {
    static QCoreApplication application(*arguments, *values);
    static const QTemporaryDir folder;
    book = folder.filePath("book.xls");
    helper = qEnvironmentVariable("NUMBRAVA_XLS_READER", "build/bin/numbrava-xls-reader");
    if (!QFile::exists(helper))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    // The input as the helper's reply, and as a workbook that the helper reads.
    const std::optional<SheetCells> reply = cell_lines::cellsOf(input);
    mustBeSound(reply);
    mustRoundTrip(reply);

    QFile file(book);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        std::abort();
    file.close();
    mustBeSound(output::readCellsApart(helper, book));
    return 0;
}
