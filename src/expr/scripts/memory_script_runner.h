#pragma once

#include "platform/tables/setting.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "tools/tool_window.h"

namespace nb::expr {

/// The runner's height at its last close; 0 keeps its designed height.
inline const Setting<int> runnerHeight{"nmemscph", 0};

/// Picks one of the memory scripts and has the main window run it on a target cell, on every cell,
/// or on the cells of the memory's domain. Arguments: the target cell and its row on the panel.
class MemoryScriptRunner : public tools::ToolWindow {
public:
    MemoryScriptRunner(const tools::Suite& suite, const Arguments& arguments);

    /// Shows the target cell on its key and enables the run keys for the chosen script.
    void updateCell();

private:
    void layOut();
    void connectKeys();
    void place(const Value& row);
    void enableRunKeys();
    void showDomainKey();
    void keepTargetInMemory();
    void run(std::optional<int> domain);
    void search();
    void moveTarget(int cell);
    std::optional<Record> chosen() const;

    int target_ = 1;

    Label heading_{*this, "Label1", "Select Script to Execute"};
    TableGrid grid_{*this, "Grid1"};
    Key onCell_{*this, "Command1"};
    Key onAll_{*this, "Command2", "Execute on All Mem Locations"};
    Key onDomain_{*this, "Command3"};
    Key edit_{*this, "Command4", "Edit Script(s)"};
    TextBox search_{*this, "SrchText"};
    Key minus_{*this, "Minus", "-"};
    Key plus_{*this, "Plus", "+"};
};

} // namespace nb::expr
