#pragma once

#include "charts/look_dialogs/look_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

namespace nb::charts {

class ChartWindow;

/// Edits the titles, legends and labels of one chart window, and keeps them as named parameter
/// sets. Opened modally with the chart window and a position; changes reach the chart at a redraw.
class TitlesDialog : public Window {
public:
    TitlesDialog(Context& context, const Arguments& arguments);

private:
    void layOut();
    LayoutItem elementGrid();
    LayoutItem optionsLayout();
    LayoutItem setsLayout();
    void connect();
    void addMembers();

    void readChart();
    void applyToChart();
    void redraw();

    void listSets(int selected);
    void selectionChanged(bool userPicked);
    void updateSaveKey();
    void recall();
    void save();
    void removeSet();
    void revert();
    int selectedSet() const { return sets_.index(); }

    ChartWindow& chart_;
    LookScreen screen_{*this, parameterSetColumns()};

    TextBox name_{*this, "GraphParametersName"};
    DropDown sets_{*this, "CustomChartSelect"};
    Key recall_{*this, "RecallChartParams", "Recall"};
    Key save_{*this, "Command5", "Save Parameters"};
    Key delete_{*this, "Command2", "Delete"};
    Key revert_{
        *this, "Command6",
        "Revert Chart Display to \"Default\" Parameters (those if effect when this screen was opened)",
        "Revert to the chart titles and parameters from before this screen was opened"};
    CheckBox autoRecall_{*this, "AutoRecall", "Auto Recall on Select"};
    CheckBox autoUpdate_{*this, "AutoUpdateOnRecall", "Auto-Update Chart On Recall"};
    Key redraw_{*this, "Command1", "Re-Draw Chart with Labels and Parameters as defined on this screen",
                "Redraw chart using parameters from this screen"};
    Key readChart_{*this, "GetCurrentChartParams", "Get Values/Parameters from displayed chart"};
};

} // namespace nb::charts
