#pragma once

#include "platform/tables/table_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::expr {

/// Lists the defined slots of the user's functions and copies a call of the chosen one,
/// "UDFX(3,x)". Given true, it leaves out the slots that run a script.
class UdfList : public Window {
public:
    UdfList(Context& context, const Arguments& arguments);

private:
    void choose();
    QString call() const;

    TableView view_;
    TableGrid grid_{*this, "Grid1"};
    Key copy_{*this, "Command1"};
};

} // namespace nb::expr
