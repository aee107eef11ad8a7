#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The spinner and the key that set the number of cells. The spinner keeps what was last entered.
class CountKeys : PanelPart {
public:
    CountKeys(Window& window, Memory& memory);

    Row layout();

    Label caption{window_, "Label22", "Set # of Mem Cells"};

private:
    bool asksForChange() const;
    QString spinnerTip() const;
    QString setKeyTip() const;

    Spinner wanted_;
    Key set_{window_, "SetMemCount", "Set"};
};

} // namespace nb::memory
