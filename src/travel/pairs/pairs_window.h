#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "tools/suite.h"
#include "travel/pairs/pair_chart.h"

namespace nb::travel {

/// The saved pairs of the distance window: their distances and colour groups, in an order of the
/// user's choice, with a chart, a report and the drive time of the current pair.
class SavedPairsWindow : public Window {
public:
    static constexpr const char* module = "storedwaypointpairs";
    static constexpr const char* published = "oWptPairs";
    /// The report of the saved pairs.
    static constexpr const char* report = "waypointpairs";

    /// Opened with the top and left edges to stand at, and whether to start minimised.
    SavedPairsWindow(const tools::Suite& suite, const Arguments& arguments);

private:
    void layOut();
    void connect();
    void place(const Arguments& arguments);
    void sort();
    void rowChanged();
    void chart();
    void print();
    void deleteCurrent();
    void deleteAll();
    void openDriveTime();
    void tellDistanceWindow();
    void closing();
    PairChartChoice choice() const;
    QString currentKey() const;

    Table& pairs_;
    TableGrid grid_{*this, "Grid1"};
    OptionGroup group_{*this, "Optiongroup1", {"All", "Red", "Green", "Blue", "Purple"}};
    OptionGroup values_{*this, "Optiongroup2", {"Air Dist", "Driving Dist", "Both"}};
    OptionGroup units_{*this, "Units", {"Miles", "KM"}};
    OptionGroup sortBy_{*this, "Sortby", {"Distance", "Alpha"}};
    OptionGroup direction_{*this, "Direction", {"Ascend", "Descend"}};
    Key chart_{*this, "Command1"};
    Key print_{*this, "Command3", {}, "Print waypoint pairs report"};
    Key delete_{*this, "Delete", "Delete Selected"};
    Key driveTime_{*this, "CalcDriveTime", "Calc Drive Time"};
    Key sort_{*this, "Sort", "Sort by"};
    WindowTimer reopenTimer_{*this, "Timer1", 100, WindowTimer::Ticks::Once};
};

/// Adds the report of the saved pairs.
void addPairsReport(Context& context);

} // namespace nb::travel
