#pragma once

#include "tools/udf_table.h"

namespace nb::math {

using tools::emptyUdfSlots;
using tools::UdfSchema;
using tools::udfSlots;
using tools::udfTable;

} // namespace nb::math
