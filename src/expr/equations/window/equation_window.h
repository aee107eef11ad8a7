#pragma once

#include "expr/equations/equation_book.h"
#include "expr/equations/window/equation_tab.h"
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
    void placeBesideCalculator();

    int activeNumber() const { return pages_.activePage(); }
    EquationTab& active();
    void activate(int number);

    void processEquation();
    void calculate();
    void equationEdited();
    void showRows(EquationTab& tab, int count);
    void hideAllVariables(EquationTab& tab);
    void showTransferKeys(EquationTab& tab, bool show, int count);
    void hideIteration(EquationTab& tab);
    void applyDecimals();
    void showIteration(bool show);
    void chooseWatched();
    void adaptToComparison();
    void runIteration();
    void clearResult();
    void clearAllValues();
    void clearPage();
    void refreshValues();
    void showResultInWindow();
    void subtractResult(bool calculateFirst);
    void showCatalogueState(EquationTab& tab);
    QString resultName() const;
    QString resultText() const;

    EquationBook book_;
    Key exit_{*this, "Command12", "EXit", "Close Equation Processor Screen"};
    PageFrame pages_{*this, "Pageframe1"};
    std::array<std::unique_ptr<EquationTab>, 10> tabs_;
    int lastTab_ = 1;
    int activeTab_ = 1;
    QColor launcherColor_;
};

} // namespace nb::expr
