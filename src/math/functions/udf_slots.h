#pragma once

#include "platform/tables/record.h"

#include <QString>

namespace nb::calc {
struct ValueFlags;
}

namespace nb::math {

/// Whether a slot's key can act on the value: a formula that fails at 0, or below 0, cannot there.
bool slotAdmits(Record slot, const calc::ValueFlags& flags);

/// The tooltip of a slot's key; `showsSomething` is false for a key without caption or picture.
QString slotTip(Record slot, bool showsSomething);

/// Exchanges the definitions of two slotTable; each keeps its own number.
void swapSlots(Table& slotTable, int first, int second);

} // namespace nb::math
