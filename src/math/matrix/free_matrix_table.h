#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::math {

/// The sets of the free-form calculator: sizes and the three matrices as text.
struct FreeMatrixSchema : Schema {
    using Schema::Schema;
    IntField rows{*this, "m1row"};
    IntField columns{*this, "m1col"};
    IntField secondRows{*this, "m2row"};
    IntField secondColumns{*this, "m2col"};
    MemoField first{*this, "matrix1"};
    MemoField second{*this, "matrix2"};
    MemoField result{*this, "resmatrix"};
};

/// One set of two 3 by 3 matrices, empty.
std::vector<RecordValues> firstFreeSet();

inline const FreeMatrixSchema freeMatrixSets{"MatrixDefinition", firstFreeSet};

/// Where an export is put together.
struct ExportBufferSchema : Schema {
    using Schema::Schema;
    MemoField text{*this, "mCSV"};
};
inline const ExportBufferSchema exportBuffer{"M1M2Temp", 1};

inline constexpr int largestFreeMatrix = 15;

inline const Setting<int> freeMatrixDecimals{"m2decimals", 2, 0, 9};
inline const Setting<int> lastFreeOperation{"nlastm2fn", 1};

} // namespace nb::math
