#pragma once

#include "platform/script/conversion.h"

namespace nb {
class Window;
}

namespace nb::memory {

/// Whether the arguments that a conditional window is opened with (top, left, this set only) ask for the
/// displayed set alone.
bool displayedOnlyIn(Arguments arguments);

/// Keeps a conditional window on top, and has it open a little above the middle of the screen.
void standRaised(Window& window);

} // namespace nb::memory
