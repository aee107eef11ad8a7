#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::finance {

/// Lists every currency with its rates, and finds one by part of its name or code.
class RatesListWindow : public Window {
public:
    static constexpr const char* module = "currencyratesdisp";

    /// Opened with the top and left of the currency window.
    RatesListWindow(Context& context, const Arguments& arguments);

    /// Shows the rates again after an update.
    void showRefreshed();

private:
    void arrange();
    void showAfresh();
    void search();

    Table& currencies_;
    Label searchCaption_{*this, "Label1", "Search:"};
    TextBox search_{*this, "Text1"};
    Label hint_{*this, "Label2"};
    OptionGroup searchBy_{*this, "Optiongroup1", {"Name", "ID"}};
    Key print_{*this, "Command76", {}, "Print All Currency Converstion Rates"};
    TableGrid grid_{*this, "Grid1"};
};

} // namespace nb::finance
