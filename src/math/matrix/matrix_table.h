#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::math {

/// Which matrix of a set a cell belongs to.
enum class MatrixPart { First, Second, Result };

/// The sets of the grid calculator: both operands and the result in fields `ma11` to `mr66`, whose
/// first digit is the column slot and second the row, then the sizes, the last sign and the last
/// exported text.
struct MatrixSetSchema : Schema {
    MatrixSetSchema();
    IntField rows{*this, "row1"};
    IntField columns{*this, "col1"};
    IntField secondColumns{*this, "col2"};
    TextField sign{*this, "cfnx", FieldWidth{1}};
    MemoField exported{*this, "mCSV"};
};

inline constexpr int largestMatrix = 6;

extern const MatrixSetSchema matrixSets;

/// The field of a cell, from the matrix's columns: Matrix 1 stands right-aligned in its slots,
/// Matrix 2 from the left, and the result about the middle.
QString cellField(MatrixPart part, int row, int column, int columns);

inline const Setting<bool> autoClearResult{"lMatrixClr", false};
inline const Setting<int> shownMatrixSet{"MatrixRec", 1};
inline const Setting<bool> importIntoNewSet{"lnewmatrix", false};

} // namespace nb::math
