#pragma once

#include "pilotlog/flightlog/log_filter.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::pilotlog {

/// The pilot flight log: a grid of the segments, filtered by period, rolling hours or dates, with
/// the flight and duty time of what it shows, and keys to add, delete, restore and print.
class LogWindow : public Window {
public:
    static constexpr const char* module = "pilotflightlog";
    static constexpr const char* published = "oPFL";

    explicit LogWindow(Context& context);

    /// The records that the filter shows, in the log's order.
    const TableView& shown() const { return grid_.view(); }
    const QDate& rangeBegins() const { return rangeBegins_; }
    const QDate& rangeEnds() const { return rangeEnds_; }
    /// Shows the segments of those days, both included, and offers "Pick" to choose again.
    void showRange(const QDate& begins, const QDate& ends);
    /// Shows the log again after records were added to it.
    void refreshShown() { applyFilter(); }

protected:
    void describe(ScriptObject& members) override;

private:
    Table& log() const;
    void layOut();
    void setColumns();
    void connectKeys();
    void periodChanged();
    void showSecondList();
    void applyFilter();
    void showTotals();
    LogFilter currentFilter() const;
    void deleteLast();
    void deleteUndated();
    void restore();
    void closing();

    QDate rangeBegins_, rangeEnds_;
    int rememberedYear_ = 1;
    int rememberedMinutes_ = 1;
    LogFilter filter_;

    TableGrid grid_{*this, "Grid1"};
    DropDown period_{*this, "Combo1"};
    Label secondLabel_{*this, "Label3", "Year"};
    DropDown second_{*this, "Combo2"};
    Label plus_{*this, "Label4", "+"};
    DropDown minutes_{*this, "Combo3"};
    Label minutesLabel_{*this, "Label5", "Min"};
    TextBox flightTime_{*this, "Text1"};
    TextBox dutyTime_{*this, "Text2"};
    Key copyPairings_{*this, "Command1", "Add Pairings from Crew System"};
    Key manual_{*this, "Command9", "Add Pairings Manually"};
    Key statistics_{*this, "Command3", "Display Statistics"};
    Spinner segments_{*this, "Spinner1", 1, 30, "99"};
    Key deleteLast_{*this, "Command2", "Delete Last "};
    Key deleteUndated_{*this, "Command8", "Delete for Empty Date"};
    Key restore_{*this, "Command7", "Restore from Backup"};
    Key report_{*this, "Command5", "Do Report"};
    Key pick_{*this, "Command4", "Pick"};
    Key exit_{*this, "Command6", "Exit"};
};

/// Registers the flight log's report.
void addLogReport(Context& context);

} // namespace nb::pilotlog
