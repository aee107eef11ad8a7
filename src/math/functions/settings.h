#pragma once

#include "platform/tables/setting.h"

namespace nb::math {

/// The page of the functions window in front when it last closed; 0 before it ever closed.
inline const Setting<int> functionsPage{"fxseltab", 0};
/// The statistics scope of the functions window: all, checked, unchecked or non-zero cells.
inline const Setting<int> statisticsScope{"nstatscope", 1};

} // namespace nb::math
