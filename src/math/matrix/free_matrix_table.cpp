/*
 * Supplies the first free-form set: all sizes 3, no text.
 */
#include "math/matrix/free_matrix_table.h"

namespace nb::math {

std::vector<RecordValues> firstFreeSet() {
    return {{3, 3, 3, 3, QString(), QString(), QString()}};
}

} // namespace nb::math
