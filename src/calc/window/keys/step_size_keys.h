#pragma once

#include "platform/ui/layouts.h"

namespace nb::calc {

class MainWindow;

/// Adds the keys "I" and "D", which set the steps of the increment and decrement operations, and
/// gives them side by side.
LayoutItem addStepSizeKeys(MainWindow& window);

} // namespace nb::calc
