#pragma once

#include "expr/tables/search_condition.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_timer.h"
#include "tools/tool_window.h"

#include <optional>

namespace nb {
class TableGrid;
}

namespace nb::expr {

/// Finds the rows of a result table whose column meets a condition, steps through them in the
/// calling window's grid, sends them to memory, and can narrow every table window to them.
/// Arguments: prompt, field, top, left, calling window, commas flag, decimals (0 to 13).
class SearchWindow : public tools::ToolWindow {
public:
    SearchWindow(const tools::Suite& suite, const Arguments& arguments);

private:
    void layOut();
    void connectKeys();

    SearchCondition condition() const;
    Table& searched() const;
    Window* caller() const;
    TableGrid* callerGrid() const;
    std::optional<int> findAfter(int record) const;

    bool searchFirst();
    bool searchNext();
    /// Acts on the outcome of the last search: a first search, or one within "Transfer All",
    /// that finds nothing says so; a later one starts again from the top.
    bool checkFound(bool firstSearch);
    void showFound(int record);
    void showNotFound();
    void showRow();
    void transferOne();
    void transferAll();
    void filter();
    void filterOn();
    void filterOff();
    void restartCount();
    void reapplyFilter();
    void showTable(const QString& name);
    void showTestLook();
    void showPlusMinus(bool show);

    QString field_;
    QString callerName_;
    QString primary_;
    QString alias_;
    bool commas_ = false;
    int decimals_ = 2;
    int current_ = 1;
    int occurrences_ = 0;
    std::optional<int> lastFound_;
    bool transferring_ = false;

    Label prompt_{*this, "Label4", "Search for: "};
    DropDown test_{*this, "Combo1", searchTestTexts()};
    NumberBox value_{*this, "Text3", "999999.99999"};
    Label plus_{*this, "Label5", "+"};
    LineShape plusLine_{*this, "Line1", 12};
    Label and_{*this, "Label1", "And"};
    NumberBox tolerance_{*this, "Text4", "99999.99999"};
    Key first_{*this, "Command5", "Search First Occurrence"};
    Key next_{*this, "Command6", "Next Occurrence", "Search for next occurence (circular)"};
    NumberBox occurrence_{*this, "Text1", "999"};
    Label found_{*this, "Label2"};
    Label notFound_{*this, "Label7", "Not Found"};
    WindowTimer notFoundTimer_{*this, "Timer1", 2500};
    Key transferOne_{*this, "Command2", "Transfer this occurrence to Calc Memory"};
    Key transferAll_{*this, "Command1", "Transfer All Occurences to Calc Memory"};
    CheckBox filter_{*this, "lSetFilter", "Set Chart Filter to Current Search Condition"};
};

} // namespace nb::expr
