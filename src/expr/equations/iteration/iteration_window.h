#pragma once

#include "expr/equations/equation_book.h"
#include "expr/equations/iteration/iteration_page.h"
#include "expr/equations/nested_run.h"
#include "platform/ui/controls.h"

#include <array>
#include <memory>

namespace nb::expr {

/// Steps up to four variables of one equation tab at once, in nested loops, tab 1 outermost, and
/// writes a row of `VTable` for each innermost pass.
class IterationWindow : public Window {
public:
    static constexpr auto module = "eqprocprogramming";
    static constexpr auto published = "oEqCtl";

    /// Opened with the equation tab's number, its name (unused) and the file name for an export.
    IterationWindow(Context& context, const Arguments& arguments);

private:
    void layOut();
    void connectPage(IterationPage& page);
    IterationPage& page(int number) { return *pages_[number - 1]; }
    IterationPage& active() { return page(frame_.activePage()); }
    Store& store() const { return context().store; }
    Record equationTab() const;
    int slotCount() const;

    void layTabs();
    void showTab(int number);
    void applyTestChoice(IterationPage& page);
    void fillConditions(IterationPage& page);
    void applyFormats();
    void applyUntilFormat(IterationPage& page);
    void composeEveryPass();
    NestedRunRequest request();
    void run();
    void restoreStartValues();
    void showTable();
    void refreshProcessor();

    int equationTab_ = 1;
    QString fileName_;
    QString everyPassCondition_;
    EquationBook book_;

    PageFrame frame_{*this, "Pageframe1"};
    std::array<std::unique_ptr<IterationPage>, 4> pages_;
    Key run_{*this, "Command6", "Do Calc"};
    Key showTable_{*this, "Command8", "Show Table", "Display the current multi-variable calculation table"};
    Key resetOrder_{*this, "Command1", "Reset Variable Order",
                    "Reset the tab variable assignment order to the default values"};
    Label decimalsLabel_{*this, "Label1", "Decimals"};
    DropDown decimals_{*this, "Combo1", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "E"}};
    Spinner decimalsArrows_{*this, "Spinner1"};
    CheckBox commas_{*this, "Check1", "Commas", true};
    NumberBox limit_{*this, "Text2", "9999999"};
    CheckBox restoreStart_{*this, "lRestoreInitValues", "Restore Previous Init Values Before Calc"};
    CheckBox recordSteps_{*this, "Check3", "Save Result of each Iteration in Table", true};
};

} // namespace nb::expr
