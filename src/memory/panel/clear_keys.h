#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The keys "Clr All", "Clr Chk" and "Clr UChk". A script may pass their `Click` a flag that spares the
/// question.
class ClearKeys : PanelPart {
public:
    ClearKeys(Window& window, Memory& memory);

    Row layout();

private:
    void pressClearAll(const MousePress& press);

    Key all_{window_, "Command70", "Clr All"};
    Key checked_{window_, "Command74", "Clr Chk"};
    Key unchecked_{window_, "Command75", "Clr UChk"};
};

} // namespace nb::memory
