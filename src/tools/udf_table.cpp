/*
 * Builds the starting rows of the function table, numbered from 1 so that slot and record agree.
 */
#include "tools/udf_table.h"

namespace nb::tools {

std::vector<RecordValues> emptyUdfSlots() {
    std::vector<RecordValues> rows;
    // The values stand in the order of UdfSchema's fields and stop before picture and toolTip.
    for (int slot = 1; slot <= udfSlots; ++slot)
        rows.push_back({slot, false, QString(), QString(), QString(), false, false, 0, false, 0, false});
    return rows;
}

} // namespace nb::tools
