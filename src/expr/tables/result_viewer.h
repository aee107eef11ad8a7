#pragma once

#include "dialogs/decimals_list.h"
#include "expr/tables/viewer_kinds.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "tools/tool_window.h"

#include <deque>
#include <map>

namespace nb::expr {

/// Lists a result table with its extremes, and transfers, searches, charts, prints and exports it.
/// The x,y and the x,y,z viewer are this window with the options of their kind.
class ResultViewer : public tools::ToolWindow {
public:
    ResultViewer(const tools::Suite& suite, const ViewerKind& kind, const Arguments& arguments);

private:
    void layOut();
    void connectKeys();
    void open(const Arguments& arguments);

    Table& ownTable() const;
    /// The whole table, or the rows that the search filter lets through while it is on.
    Table& shownTable() const;
    bool isFiltered() const;

    void applyDecimals();
    void roundShownTable();
    void findExtremes();
    QString labelText(double value, bool whole = false) const;
    void showRecord();
    void goToRecord(const QString& text);
    void chooseVariable();
    /// The working column's raw field, or an empty text for the record count.
    QString variableField() const;
    bool countChosen() const;
    double chosenValue() const;
    QString selectionText() const;
    void send(bool toMemory);

    void search();
    void showStatistics();
    void plot(bool alternate);
    void print();
    void exportColumn();

    const ViewerKind& kind_;
    QString fileName_;
    std::map<QString, int> roundedTo_;

    OptionGroup variable_;
    dialogs::DecimalsList decimals_{*this, {.list = "Combo1", .arrows = "Spinner1", .commas = "Check1"}};
    TableGrid grid_{*this, "Grid1"};
    std::deque<Label> values_;
    std::deque<Key> jumps_;
    Label recordNumber_{*this, "Recno"};
    Label recordCount_{*this, "Reccount"};
    Spinner recordSpinner_{*this, "Spinner2", 1, 1, "9999999"};
    Key go_{*this, "Command11", "Go"};
    Key toCalculator_;
    Key toMemory_;
    Key search_{*this, "Command8", "Search Table"};
    Key statistics_{*this, "Command9", "Stat Fn", "Open Statistics Calculation Window"};
    Key plot_{*this, "Plot", "Plot"};
    Key print_{*this, "Command7", "Print Table"};
    Key export_;
};

} // namespace nb::expr
