#pragma once

#include "chartdata/entry/data_sets.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <array>

namespace nb::chartdata {

/// Where the user types small data sets, or takes them from the memory, and charts one of them
/// alone or together with the next ones. The data sets are kept from run to run.
class DataWindow : public Window {
public:
    explicit DataWindow(Context& context);

private:
    void layOut();
    LayoutItem slotsLayout();
    void connect();
    void bindBoxes();
    void addMembers();
    void numberXValues();

    Table& table() const;
    int count() const;
    int current() const;
    void updateForm();
    void updateChartKey();
    void updateOptions();
    void combineChanged();
    void typeChanged();
    void setXRule();
    void clearX();
    void clearY();
    void addDataSet();
    void removeDataSet();
    void move(int step);
    void takeFromMemory();
    void createChart();
    /// The data sets that a chart takes from the current one on, as the combining options say.
    PlotRequest chartRequest() const;
    // The steps of a chart: an empty table, the current data set's rows, and the further data
    // sets' values as rows of their own or as further series of the first rows.
    void convertToChartFormat();
    void populateYAxisValues();
    void combineVertical();
    void combineHorizontal();
    bool ignoresNegatives() const;

    TextBox title_{*this, "ChartTitle"};
    TextBox xCaption_{*this, "Text1"};
    TextBox yCaption_{*this, "Text2"};
    std::array<TextBox*, 20> x_{};
    std::array<NumberBox*, 20> y_{};
    DropDown types_{*this, "Combo1"};
    CheckBox numeric_{*this, "IsNumeric", "Numeric"};
    CheckBox numbers_{*this, "Number", "#"};
    Key clearX_{*this, "Clear", "Clr", "Clear ALL X-values"};
    Key clearY_{*this, "Command4", "Clr", "Clear ALL Y Values"};
    OptionGroup combine_{*this, "OptionGroup1", {"None", "Next 1", "Next 2", "Next 3"}};
    OptionGroup direction_{*this, "CombineDirection", {"Horizontally", "Vertically"}};
    Key generate_{*this, "Generate", "Create Chart"};
    Key new_{*this, "Command1", "New"};
    Key delete_{*this, "RecDelete", "Delete"};
    Key previous_{*this, "Prev"};
    Key next_{*this, "Next"};
    Label status_{*this, "RecStatus"};
    Key fromMemory_{*this, "Command3", "<< Mem"};
    OptionGroup memoryGroup_{*this, "MemGroup", {"1", "2", "3"}};
    Label note_{*this, "Label6"};
};

} // namespace nb::chartdata
