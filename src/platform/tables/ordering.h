#pragma once

#include "platform/core/value.h"
#include "platform/tables/record.h"

#include <vector>

namespace nb {

/// Below, at or above 0 as `left` sorts before, with or after `right`. Nulls come first.
int compareKeys(const Value& left, const Value& right);

/// The numbers of the table's records that pass the filter, stably sorted by the order.
std::vector<int> recordNumbers(Table& table, const RecordFilter& filter, const RecordOrder& order);

} // namespace nb
