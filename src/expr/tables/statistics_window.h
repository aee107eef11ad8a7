#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace nb::expr {

/// One statistic at a time over a column of the table that was selected when it opened.
/// Arguments: field, commas flag, decimals (0 to 13), left, top.
class StatisticsWindow : public Window {
public:
    StatisticsWindow(Context& context, const Arguments& arguments);

private:
    void calculate();

    QString field_;
    QString table_;
    bool commas_ = false;
    int decimals_ = 2;

    OptionGroup statistic_;
    TextBox result_{*this, "Text1"};
};

} // namespace nb::expr
