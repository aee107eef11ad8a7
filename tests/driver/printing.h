#pragma once

#include "platform/core/value.h"

namespace nb::driver {

/// A text on one line, its line breaks written as "\n".
QString oneLine(QString text);

/// A value as the driver prints it.
QString printed(const Value& value);

} // namespace nb::driver
