#pragma once

#include "platform/core/object.h"

namespace nb {

class TableGrid;

/// A column of a grid as scripts see it. What it says of cells is about the current record.
ObjectRef columnObject(TableGrid& grid, int number);

} // namespace nb
