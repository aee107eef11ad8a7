#pragma once

#include "platform/tables/field.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window.h"

namespace nb::memory {

/// The rows of a chart of several stored sets: the cell's row and one value for each set.
struct MultipleSetsSchema : Schema {
    explicit MultipleSetsSchema(const QString& name);
    TextField row{*this, "xaxis"};
};
extern const MultipleSetsSchema multipleSetsTable;

/// Marks up to ten stored sets and charts their values together, cell by cell.
class PlotMultipleWindow : public Window {
public:
    static constexpr const char* moduleName = "PlotMultipleMem";
    static constexpr const char* publishedName = "oPlotMultiple";
    static constexpr int mostSets = 10;

    explicit PlotMultipleWindow(Context& context);

private:
    int markedCount() const;
    void followMark();
    void chart();

    Label heading_{*this, "Label1", "Check the Memory Sets you want to plot together (10 Max)"};
    TableGrid grid_{*this, "Grid1"};
    Key chart_{*this, "Command1", "Plot Checked Memory Sets"};
};

} // namespace nb::memory
