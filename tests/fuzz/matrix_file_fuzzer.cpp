// Any file must read to its rows or end with a message, whatever its lines hold.

#include "math/matrix/matrix_file.h"
#include "math/matrix/matrix_text.h"

#include <cstdint>

using namespace nb::math;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    // Starting at 1 gives a row a width even if no sizes have been applied yet.
    int columns = 1;
    // The limit of 20 a side keeps each input quick. The callbacks share columns by reference, so
    // rows are padded to the sizes applied last.
    const MatrixFileReader reader{
        .accepts =
            [](const MatrixSizes& s) { return s.rows <= 20 && s.columns <= 20 && s.secondColumns <= 20; },
        .applySizes = [&columns](const MatrixSizes& s) { columns = s.columns; },
        .selectMatrix = [](int) {},
        .addRow =
            [&columns](const QStringList& values) {
                const QString row = paddedRow(values.join(','), columns);
                rowValues(row);
                importedRow(row);
            },
    };
    readMatrixFile(text, "fuzzed.txt", reader);
    // The same input is also read as typed matrix text, with rows padded to three columns.
    for (const QString& row : matrixTextRows(text))
        rowValues(paddedRow(row, 3));
    return 0;
}
