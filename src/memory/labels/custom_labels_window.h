#pragma once

#include "platform/tables/field.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window.h"

namespace nb::memory {

class Memory;

/// The label texts that the user keeps for putting on cells: one a record, blank rows being free.
struct CustomLabelSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "clabetext"};
};
inline constexpr int customLabelRows = 100;
inline const CustomLabelSchema customLabelTable{"custommemorylabels", customLabelRows};

/// A list of the user's own label texts, with a target cell chosen by - and +, and a key that gives the
/// cell the text of the list's current row.
class CustomLabelsWindow : public Window {
public:
    static constexpr const char* moduleName = "EnterCustomMemLabels";
    static constexpr const char* publishedName = "oCustLabel";

    /// The argument is the target cell, 1 when none is given.
    CustomLabelsWindow(Context& context, Memory& memory, Arguments arguments);

private:
    void connectKeys();
    void addMembers();
    QString rowText() const;
    void setTarget(int cell);
    void keepTargetInMemory();
    void updateTransferKey();
    bool mayTransfer() const;
    void transfer();

    Memory& memory_;
    int target_ = 1;

    Label heading_{*this, "Label1", "Enter New Labels in cells below"};
    TableGrid list_{*this, "Grid1"};
    Key transfer_{*this, "Command1"};
    Key minus_{*this, "Minus", "-"};
    Key plus_{*this, "Plus", "+"};
};

} // namespace nb::memory
