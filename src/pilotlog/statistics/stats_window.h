#pragma once

#include "pilotlog/statistics/flight_stats.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::pilotlog {

struct CountSchema;

/// The statistics of the segments that the flight log shows: times, counts, averages, extremes
/// and five frequency lists, in key or in frequency order.
class StatsWindow : public Window {
public:
    static constexpr const char* module = "flightstats";
    static constexpr const char* published = "oStats";

    /// Takes the flight log's top and left, to stand beside it.
    StatsWindow(Context& context, const Arguments& arguments);

protected:
    void describe(ScriptObject& members) override;

private:
    /// One of the five lists, and how its columns are headed.
    struct List {
        TableGrid* grid;
        const CountSchema* schema;
        QString keyHeader;
        bool hasTime;
    };

    void layOut();
    void compute();
    std::vector<List> lists();
    /// Orders the lists as `inKeyOrder_` says and marks their headings for it.
    void showOrder();
    /// Marks the column that gives the order, bold on grey, without ordering anew.
    void markHeadings(bool keyOrder);
    void toggleOrder();

    bool inKeyOrder_ = true;
    FlightStats stats_;
    std::vector<Label*> values_;
    std::vector<Label*> rowCounts_;

    Key recalculate_{*this, "Command1", "Recalc Stats"};
    Key order_{*this, "Command2", "Sort on Freq Descending"};
    Key graph1_{*this, "Command3", "Graph"};
    Key graph2_{*this, "Command4", "Graph"};
    Key exit_{*this, "Command5", "EXit"};
    TableGrid tails_{*this, "Grid1"};
    TableGrid layovers_{*this, "Grid2"};
    TableGrid landings_{*this, "Grid3"};
    TableGrid pairs_{*this, "Grid4"};
    TableGrid types_{*this, "Grid5"};
};

} // namespace nb::pilotlog
