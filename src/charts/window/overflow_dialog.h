#pragma once

#include "platform/ui/controls.h"

namespace nb::charts {

/// Asks which 240 values to chart. It is opened with the number of values and gives a `Sampling`.
class OverflowDialog : public Window {
public:
    OverflowDialog(Context& context, const Arguments& arguments);

private:
    OptionGroup choice_;
    Key confirm_{*this, "Command1", "Confirm"};
};

} // namespace nb::charts
