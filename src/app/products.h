#pragma once

#include "app/program.h"

namespace nb::app {

/// Numbrava itself.
Product calculator();

/// Plenmark, the pilot's calendar program.
Product companion();

} // namespace nb::app
