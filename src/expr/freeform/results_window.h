#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "tools/tool_window.h"

namespace nb::expr {

/// Lists the free-form calculator's numbered results beside it, and hands the chosen one to the
/// memory or to the calculator.
class ResultsWindow : public tools::ToolWindow {
public:
    explicit ResultsWindow(const tools::Suite& suite);

private:
    std::optional<Record> chosen() const;

    TableGrid grid_{*this, "Grid1"};
    Key toMemory_{*this, "Command11", "Mem >>", "Transfer last result to memory"};
    Key toCalculator_{*this, "Command12", "Calc >>"};
};

} // namespace nb::expr
