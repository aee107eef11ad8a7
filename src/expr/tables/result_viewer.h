#pragma once

#include "dialogs/decimals_list.h"
#include "expr/tables/extremes.h"
#include "expr/tables/viewer_kinds.h"
#include "expr/tables/viewer_statistics.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "tools/tool_window.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

namespace nb::expr {

/// Lists a result table with its extremes, and transfers, searches, charts, prints and exports it.
/// The x,y and the x,y,z viewer are this window with the options of their kind.
class ResultViewer : public tools::ToolWindow {
public:
    ResultViewer(const tools::Suite& suite, const ViewerKind& kind, const Arguments& arguments);

private:
    /// What the last pass over a table left: the decimals of its rounded copies, and its extremes.
    /// It holds until the table or the decimals change.
    struct Worked {
        int decimals = 0;
        std::uint64_t revision = 0;
        std::vector<Extreme> extremes;
    };

    void layOut();
    void connectKeys();
    void open(const Arguments& arguments);

    Table& ownTable() const;
    /// The whole table, or the rows that the search filter lets through while it is on.
    Table& shownTable() const;
    bool isFiltered() const;

    void applyDecimals();
    void makeRoomForScientific();
    /// Rounds the shown table's copies and finds its extremes, unless nothing has changed since.
    const Worked& roundShownTable();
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

    // Viewers that compute a statistic in themselves.
    void nameColumns();
    void calculateInside();
    /// Shows or hides the result variable's value in the row of a minimum or maximum.
    void showCompanion(bool show);
    /// Shows the tick box over each shown column and hides the others.
    void placeTicks();
    void followRow();
    void plotVariables(bool alternate);
    void nameVariableColumns();
    /// The name of the variable of a column: the result's in column 1, else the one that the tab
    /// before the column steps.
    static std::optional<QString> variableName(Store& store, int column);
    /// The columns that the viewer shows: all of its kind's, or those that have a variable.
    static QStringList shownLetters(const ViewerKind& kind, Store& store);
    /// Names and shows a variable column, or hides it when no tab steps a variable for it.
    void setColumn(int column);
    int activeColumns() const;
    /// The columns that have a tick box.
    int tickedColumns() const;
    void tickColumn();
    /// Builds the plot table of the ticked columns and gives the names of its columns.
    QStringList buildTickedTable();
    QStringList tickedNames() const;
    void plotTicked(bool alternate);
    void exportTicked();
    QStringList exportedFields() const;

    const ViewerKind& kind_;
    const QStringList letters_;
    QString fileName_;
    /// By the name of the table.
    std::map<QString, Worked> worked_;

    OptionGroup variable_;
    dialogs::DecimalsList decimals_;
    TableGrid grid_{*this, "Grid1"};
    std::deque<Label> values_;
    std::deque<Key> jumps_;
    Label recordNumber_{*this, "Recno"};
    Label recordCount_{*this, "Reccount"};
    Spinner recordSpinner_{*this, "Spinner2", 1, 1, "9999999"};
    Key go_{*this, "Command11", "Go"};
    Key toCalculator_;
    Key toMemory_;
    Key search_;
    std::optional<Key> statistics_;
    Key plot_{*this, "Plot", "Plot"};
    Key print_;
    Key export_{*this, "Command1"};
    std::optional<InsideStatistics> inside_;
    std::deque<CheckBox> plotTicks_;
    std::optional<LineShape> companionLine_;
    std::optional<Label> recordInfo_;
};

} // namespace nb::expr
