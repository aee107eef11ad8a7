#pragma once

#include "platform/ui/menus/menu.h"

namespace nb {
class Window;
}

namespace nb::memory {

/// What the label menu is opened on, and what it asks of the window.
struct LabelMenuRequest {
    Window& window;
    int cell;
    int labelNumber;                ///< The label control, 12 to 19.
    std::function<int()> alignment; ///< 0 left, 1 right, 2 centre.
    std::function<bool()> customWindowOpen;
};

/// The menu of a cell's label: standard labels, sequences, colours, alignment, renumbering, clearing.
/// Every bar calls a member of the window by name.
Menu labelMenu(const LabelMenuRequest& request);

} // namespace nb::memory
