#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"

namespace nb::memory {

class Highlight;

/// The key "Mem >>": it stores the active value in the first empty cell, or clears the first filled one.
class StoreKey : PanelPart {
public:
    StoreKey(Window& window, Memory& memory, Highlight& highlight);

    Key key{window_, "ttmembut", "Mem >>"};

private:
    void press(MouseButton button, Held held);

    Highlight& highlight_;
};

} // namespace nb::memory
