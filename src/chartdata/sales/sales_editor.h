#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb {
class Store;
}

namespace nb::chartdata {

/// Makes the editor's two settings known.
void declareSalesEditorSettings(Store& store);

/// A modal grid in which the user types the monthly sales of a sales table, has the totals and
/// quarters summed, and asks for its chart. Opened with the table's name and its year columns.
class SalesEditor : public Window {
public:
    SalesEditor(Context& context, const Arguments& arguments);

private:
    void layOut();
    void setUpGrid(const QStringList& years);
    void updateTotals();
    void createChart();

    Table& table_;
    TableGrid grid_{*this, "Grid1"};
    CheckBox quarterly_{*this, "ShowQuarterly", "Show Quarterly Data", true};
    CheckBox updateOnClose_{*this, "UpdateOnClose", "Update on Close", true};
    CheckBox closeOnCreate_{*this, "Check1", "Close on Create", true};
    Key update_{*this, "Command2", "Update Totals"};
    Key create_{*this, "Command1", "Create Sales Chart"};
};

} // namespace nb::chartdata
