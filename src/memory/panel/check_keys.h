#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The keys C, U and I. A click works on the whole memory, a right-click on the cells on show.
class CheckKeys : PanelPart {
public:
    CheckKeys(Window& window, Memory& memory);

    Row layout();

private:
    Key check_{window_, "Command71", "C"};
    Key uncheck_{window_, "Command72", "U"};
    Key invert_{window_, "Command73", "I"};
};

} // namespace nb::memory
