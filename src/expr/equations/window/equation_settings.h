#pragma once

#include "platform/tables/setting.h"

namespace nb::expr {

/// The tab in front when the Equation Processor last closed.
inline const Setting<int> lastEquationTab{"neqproctab", 1};

} // namespace nb::expr
