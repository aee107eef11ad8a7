#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window.h"

namespace nb::expr {

/// The list of the 200 functions to plot, with the look of the plot as a whole. Its graph key
/// opens the plot window on the ticked rows; it closes that window when it closes itself.
class FunctionListWindow : public Window {
public:
    /// A first argument of true opens it unseen.
    FunctionListWindow(Context& context, const Arguments& arguments);

    /// Enables the keys that need a ticked row.
    void enableKeys();
    /// Opens the plot anew, if it is open.
    void updatePlot();
    /// Stores the axis and title settings and opens the plot window anew.
    void graph();
    /// What `SetFDAxis` does: the spinners within their ranges, the colour of both axes, the title.
    void setAxes(const Value& xPercent, const Value& yPercent, const QColor& color, const Value& width,
                 const Value& title);

protected:
    void describe(ScriptObject& members) override;

private:
    void layOut();
    void wire();
    void readLook();
    void spinnerChanged(Spinner& spinner, const NumberField& field);
    void pickAxisColor(Shape& shape, Shape& other, bool pick);
    void pickCanvasColor();
    void pickRowColor();
    void copyFromRowAbove();
    void enableTitle();
    void enableNameKey();
    void showNameMode();
    void tickOrClearByName();
    void fillSavedFormulas();
    void showSavedFormula();
    void copySavedFormula();
    std::optional<Record> savedRecord() const;
    void storeOnClosing();
    Table& functions() const;

    TableGrid grid_{*this, "Grid1"};
    Key uncheckAll_{*this, "Command1", "Un-Check All"};
    Key graph_{*this, "Command5", "Graph All Valid Checked Functions"};
    Spinner xAxis_{*this, "Spinner1", 1, 99};
    Spinner yAxis_{*this, "Spinner2", 1, 99};
    Spinner axisWidth_{*this, "Spinner3", 1, 10};
    Shape xAxisColor_{*this, "Shape1"};
    Shape yAxisColor_{*this, "Shape2"};
    CheckBox same_{*this, "lsame", "Same"};
    Shape canvasColor_{*this, "Shape3"};
    TextBox title_{*this, "Text1"};
    CheckBox autoTitle_{*this, "lAutoCreateTitle", "Auto-create title"};
    TextBox namePart_{*this, "Text2"};
    Key byName_{*this, "Command2"};
    CheckBox inclusive_{*this, "Check1", "Inclusive of Previously Checked"};
    CheckBox clearMode_{*this, "Check3", "Clear f(x)'s"};
    DropDown saved_{*this, "Combo3"};
    Label savedFormula_{*this, "Label9"};
    Key copy_{*this, "Command3", "Copy f(x) to List"};
    CheckBox toFirstTicked_{*this, "Check2", "To First \"Checked\""};
    bool inclusiveBeforeClearing_ = false;
    std::vector<int> savedRecords_;
};

/// Registers the window and its settings.
void addFunctionListWindow(Context& context);

} // namespace nb::expr
