#pragma once

#include "expr/equations/equation_book.h"
#include "expr/equations/saved_equations.h"
#include "expr/equations/window/equation_tab.h"
#include "platform/ui/window_timer.h"
#include "tools/tool_window.h"

#include <array>
#include <memory>

namespace nb::expr {

/// Ten equation tabs, each over its own record of the equation list: type an equation, process it
/// into named variables, fill them in, calculate, and hand the result on or step a variable.
class EquationWindow : public tools::ToolWindow {
public:
    static constexpr auto module = "functionproc7";
    static constexpr auto published = "oEqProc";

    /// Opened with one flag: true opens it hidden and minimised, for a script to drive.
    EquationWindow(const tools::Suite& suite, const Arguments& arguments);

private:
    EquationTab& build(Page& page, int number);
    void connectTab(EquationTab& tab, int number);
    void connectRows(EquationTab& tab);
    void connectIteration(EquationTab& tab);
    void addToolTips(EquationTab& tab);
    void addScriptMembers();
    void addTabMembers();
    void addIterationMembers();
    void addToolTipMembers();
    /// The value box of the active tab that a script names.
    NumberBox& valueBox(Object& object);
    /// Puts the calculator's value into a value box, and calculates the tab when asked.
    void bringIn(NumberBox& box, bool thenCalculate);
    void placeBesideCalculator();

    int activeNumber() const { return pages_.activePage(); }
    EquationTab& active();
    void activate(int number);

    void processEquation();
    void calculate();
    /// Recalculates after a value box is left, when the tab asks for it.
    void autoCalculate();
    void equationEdited();
    void showRows(EquationTab& tab, int count);
    void hideAllVariables(EquationTab& tab);
    void showTransferKeys(EquationTab& tab, bool show, int count);
    void hideIteration(EquationTab& tab);
    void applyDecimals();
    void showIteration(bool show);
    void chooseWatched();
    void adaptToComparison();
    /// Runs the tab's iteration and tells whether it reached its condition.
    bool runIteration();
    void clearResult();
    void clearAllValues();
    void clearPage();
    void refreshValues();
    void showResultInWindow();
    void subtractResult(bool calculateFirst);
    void showCatalogueState(EquationTab& tab);
    QString resultName() const;
    QString resultText() const;

    // Saved equations, in saved_keys.cpp
    void connectSavedList();
    void connectSaving(EquationTab& tab, int number);
    void fillSavedList(std::optional<int> chosen = {});
    void showChosenSaved();
    std::optional<int> chosenSaved() const;
    void enableRecallDelete();
    void saveEquation();
    void editName();
    SavedData tabData();
    void recall();
    void restoreData(const SavedData& data);
    void deleteSaved();
    QString activeTabQuoted() const;

    void openStringVariables();
    void printTab();

    EquationBook book_;
    Key exit_{*this, "Command12", "EXit", "Close Equation Processor Screen"};
    Label savedLabel_{*this, "Label14", "Saved Equations:"};
    DropDown saved_{*this, "Combo1"};
    Label savedText_{*this, "EqDesc"};
    Key recall_{*this, "Command6", "Recall"};
    Key delete_{*this, "Command7", "Delete"};
    Label translated_{*this, "Label12"};
    Label evaluated_{*this, "Label13"};
    WindowTimer saveTimer_{*this, "Timer1", 1850, WindowTimer::Ticks::Once};
    std::vector<int> savedRows_;
    PageFrame pages_{*this, "Pageframe1"};
    std::array<std::unique_ptr<EquationTab>, 10> tabs_;
    int lastTab_ = 1;
    int activeTab_ = 1;
    QColor launcherColor_;
};

} // namespace nb::expr
