/*
 * Holds one tab's controls, each created on the page under a fixed name by which scripts and other
 * windows can find it. Most are plain members; those that repeat by row sit in arrays filled by
 * the constructor and are reached through accessors that take the row number. Some names, such as
 * Command6, Command7 and Command12, are also used by controls of the window itself, so a lookup by
 * name has to start from the tab.
 */
#pragma once

#include "dialogs/decimals_list.h"
#include "platform/ui/controls.h"

#include <array>
#include <memory>

namespace nb::expr {

/// The controls of one equation tab. Every tab has the same set under the same names; the window
/// acts on the tab in front through them.
struct EquationTab {
    explicit EquationTab(Page& page);

    // Must stay the first member: members are initialised in the order they are declared, and the
    // ones below are built on this page.
    Page& page;

    Label equationLabel{page, "Label11", "Equation:"};
    TextBox equation{page, "Equation"};
    Key process{page, "Command1", "Process Equation\nand Create Variable Table"};
    Key clear{page, "Command3", "Clear", "Clear the Equation field"};
    Key editName{page, "Command5", "Enter/Edit Equation Name"};
    TextBox description{page, "Text11"};
    Key save{page, "Command4", "Save"};
    CheckBox withData{page, "Check4", "With Data"};
    Key print{page, "Command10", "Print Page Tab"};
    Key strings{page, "Command12", "Disp/Edit Str Variables",
                "Click to open the string variables page to enter string variable values"};

    // Index 0 is row 1, the result; index 9 is row 10.
    std::array<std::unique_ptr<Label>, 10> tags;
    std::array<std::unique_ptr<Label>, 10> names;
    TextBox result{page, "Text1"};
    // One entry fewer than the tags, because the result has a box of its own: index 0 is row 2 and
    // index 8 is row 10.
    std::array<std::unique_ptr<NumberBox>, 9> values;
    Key toCalculator{page, "ttCalc1", "Calc <<"};
    std::array<std::unique_ptr<Key>, 9> fromCalculator;
    Key toMemory{page, "Memt", "Mem <<"};
    Key subtractEquals{page, "mce", "- c ="};

    Key calculate{page, "Command2", "Calculate"};
    Key clearResult{page, "Command13", "Clr"};
    Key clearAll{page, "Command15", "Clear All Variables"};
    // layOut gives this no place, and the window hides it when it builds the tab.
    Shape resultFrame{page, "Shape1", {1, 1}};

    dialogs::DecimalsList decimals{page, {.list = "Combo2", .arrows = "Spinner1"}};
    CheckBox autoCalc{page, "Check1",
                      "Auto Calc when the variable value changes and the value entry/edit box loses focus"};
    Key catalogue{page, "Command9", "Show Functions and Operators",
                  "Show built-in operators and functions and user defined functions"};
    Key closeCatalogue{page, "Command67", "X", "Close Math Operators & Functions Select Window"};

    CheckBox iterates{page, "Check2", "Automatic Increment/Decrement"};
    OptionGroup direction{page, "Optiongroup1", {"Increment", "Decrement"}};
    Label variableLabel{page, "Label16", "Variable"};
    DropDown variable{page, "Combo3"};
    Label stepLabel{page, "Label17", "by:"};
    NumberBox step{page, "DELTAVALUE"};
    Label untilLabel{page, "Label18", "Until:"};
    DropDown watched{page, "Combo5"};
    DropDown comparison{page, "Combo4"};
    NumberBox until{page, "Text12"};
    Label limitLabel{page, "Label19", "Repetitions Limited to:"};
    NumberBox limit{page, "Text13"};
    CheckBox recordSteps{page, "Check3", "Save Result of each Iteration in Table", true};
    Key showTable{page, "Command8", "Show Table"};
    Key exportTable{page, "Command11", "Save to Excel File"};
    Key doCalc{page, "Command6", "Do Calc"};
    Key severalVariables{page, "Command7", "Mult-Variable Increment/Decrement",
                         "Open multi-variable increment/decrement window"};

    // Rows count from 1 to 10 in these accessors, and nothing checks the range, so a row of 0
    // would read before the array.
    Label& tag(int row) { return *tags[row - 1]; }
    Label& name(int row) { return *names[row - 1]; }
    /// The value box of row 2 to 10.
    NumberBox& value(int row) { return *values[row - 2]; }
    // Takes rows 2 to 10, like value; row 7 is index 5. Row 1 has no such key.
    Key& fromCalculatorKey(int row) { return *fromCalculator[row - 2]; }

    /// The controls of the iteration options, shown and hidden together.
    std::vector<Control*> iterationPanel();
    void layOut();
};

} // namespace nb::expr
