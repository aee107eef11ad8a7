#pragma once

#include "platform/core/value.h"

#include <QString>

namespace nb {

/// A value of any plain kind as a box or label shows it; null is the empty text.
QString valueText(const Value& value);

} // namespace nb
