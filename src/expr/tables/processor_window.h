#pragma once

#include "dialogs/decimals_list.h"
#include "expr/tables/formula_book.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_timer.h"
#include "tools/tool_window.h"

namespace nb::expr {

/// Makes an x,y or x,y,z table from a typed formula by one of seven methods, shows it in its viewer,
/// and keeps formulas under names.
class ProcessorWindow : public tools::ToolWindow {
public:
    ProcessorWindow(const tools::Suite& suite, const Arguments& arguments);

    struct FindOptions {
        bool make = false;
        bool plot = false;
        bool alternate = false;
        bool exact = false;
    };
    /// Selects the first saved formula whose name is, or holds, the text, letter case aside, and makes
    /// its table if asked. Without one the first entry is selected.
    void findFormula(const QString& formula, const FindOptions& options);

private:
    void layOut();
    void connectKeys();
    void addScriptMembers();
    void open();

    Method method() const;
    TableRequest request() const;
    void layOutMethod();
    void enableFormulaKeys();
    void applyDecimals();

    void makeTable();
    void showTable();
    void showWorking(bool show);

    void save();
    void refillList();
    void showJustSaved();
    void choose();
    void recall();
    void nameFormula();
    void renameFormula();
    void deleteFormula();
    void clearFormula();
    void exportTable();
    int selectedRecord() const;
    QString selectedName() const;

    FormulaBook book_;

    DropDown methods_{*this, "Combo1"};
    Label formulaLabel_{*this, "Label3"};
    TextBox formula_{*this, "Text1"};
    Label pairHint_{*this, "Label9"};
    Label beginLabel_{*this, "Label2", "Beginning x value:"};
    NumberBox begin_{*this, "Text2"};
    Label incrementLabel_{*this, "Label4", "Increment x by:"};
    NumberBox increment_{*this, "Text3"};
    Label limitLabel_{*this, "Label1"};
    NumberBox limit_{*this, "Text4"};
    DropDown comparison_{*this, "Combo4", comparisonTexts()};
    Label xLabel_{*this, "Label10", "x ="};
    NumberBox x_{*this, "Text6"};
    Key make_{*this, "Command1", "Create x,y table from parameters"};
    Key clear_{*this, "Command2", "Clr", "Clear the function entry box"};
    Key export_{*this, "Command3", "Copy x,y table to Excel file to graph"};
    /// Where a key stands on the screen, for the dialog that it opens.
    static int screenTop(const Key& key);
    Key save_{*this, "Command4", "Save f(x)"};
    Label saved_{*this, "Label5", "Saved f(x)'s:"};
    DropDown list_{*this, "Combo3"};
    Key recall_{*this, "Command5", "Recall f(x)"};
    CheckBox autoRecall_{*this, "Check1", "Auto Recall Selected f(x)", true};
    Key delete_{*this, "Command7", "Delete f(x)"};
    Key rename_{*this, "Command8", "Update Description"};
    Key describe_{*this, "Command12", "Enter/Edit Description"};
    Label description_{*this, "Label11"};
    Label shownFormula_{*this, "Label8"};
    Key runSpreadsheet_{*this, "Command9", "Run Excel ", "Open Microsoft Excel"};
    Key show_{*this, "Command10", "Show Current x,y table", "Show Latest x,y Table"};
    dialogs::DecimalsList decimals_{*this, {.list = "Combo5", .arrows = "Spinner1"}};
    CheckBox autoPlot_{*this, "AutoPlot", "Auto-plot"};
    CheckBox alternate_{*this, "Alternate", "Alternate"};
    Key catalogue_{*this, "Command11", "Open Math Function Select Window"};
    Key closeCatalogue_{*this, "Command67", "X", "Close Math Operators & Functions Select Window"};
    Key exit_{*this, "Command15", "Exit", "Close Make Table Window"};
    Shape dot1_{*this, "Dot1", {10, 10}, Shape::Outline::Ellipse};
    Shape dot2_{*this, "Dot2", {10, 10}, Shape::Outline::Ellipse};
    WindowTimer blink_{*this, "Timer1", 300};
    WindowTimer restoreSave_{*this, "Timer2", 1875};
};

} // namespace nb::expr
