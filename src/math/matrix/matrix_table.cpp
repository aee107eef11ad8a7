/*
 * Builds the record layout of the matrix sets and translates a matrix cell into its field name.
 * `cellField` must compose names as `cellFields` declares them: prefix, column slot, row.
 */
#include "math/matrix/matrix_table.h"

namespace nb::math {
namespace {

constexpr const char* prefixes[] = {"ma", "mb", "mr"};

/// One set of 1 by 1 matrices holding 0.
std::vector<RecordValues> firstSet() {
    // The order follows the schema: three sizes, sign, exported text, then 3 * 6 * 6 = 108 cells.
    RecordValues values{1, 1, 1, QString(), QString()};
    values.insert(values.end(), 3 * largestMatrix * largestMatrix, 0.0);
    return {values};
}

int slotOf(MatrixPart part, int column, int columns) {
    switch (part) {
    // With 2 columns, column 1 goes to slot 5 and column 2 to slot 6.
    case MatrixPart::First: return column + largestMatrix - columns;
    case MatrixPart::Second: return column;
    // The halving is in whole numbers: 2 or 3 columns start at slot 3, and 6 columns at slot 1.
    case MatrixPart::Result: return column + 3 - columns / 2;
    }
    return column;
}

std::vector<FieldInfo> cellFields() {
    std::vector<FieldInfo> fields;
    for (const char* prefix : prefixes) {
        for (int slot = 1; slot <= largestMatrix; ++slot) {
            for (int row = 1; row <= largestMatrix; ++row)
                fields.push_back({prefix + QString::number(slot) + QString::number(row), FieldKind::Number});
        }
    }
    return fields;
}

} // namespace

const MatrixSetSchema matrixSets;

MatrixSetSchema::MatrixSetSchema() : Schema("Matricies", firstSet) {
    addFieldsOnFirstUse(cellFields);
}

QString cellField(MatrixPart part, int row, int column, int columns) {
    return prefixes[static_cast<int>(part)] + QString::number(slotOf(part, column, columns)) +
           QString::number(row);
}

} // namespace nb::math
