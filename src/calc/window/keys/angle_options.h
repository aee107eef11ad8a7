#pragma once

#include "platform/ui/controls/option_group.h"
#include "platform/ui/layouts.h"

namespace nb::calc {

class MainWindow;

/// The choice between radians and degrees. A right-click also converts the active value.
class AngleOptions {
public:
    explicit AngleOptions(MainWindow& window);

    LayoutItem layout();

private:
    OptionGroup units_;
};

} // namespace nb::calc
