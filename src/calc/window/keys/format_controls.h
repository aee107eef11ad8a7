#pragma once

#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/layouts.h"

namespace nb::calc {

class Calculator;
class MainWindow;

/// The controls for decimals, commas and the decimal overwrite.
class FormatControls {
public:
    explicit FormatControls(MainWindow& window);

    LayoutItem layout();

private:
    void show();
    void adoptValues();

    Calculator& calculator_;
    /// Reads "Decimal Format:" with the caption; the memory's labels may be dropped on it.
    Label decimalCaption_;
    Label caption_;
    DropDown decimals_;
    Spinner arrows_;
    Label timeHint_;
    CheckBox commas_;
    CheckBox overwrite_;
    bool isShowing_ = false;
};

} // namespace nb::calc
