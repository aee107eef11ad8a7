#pragma once

#include "charts/look_dialogs/look_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <functional>

namespace nb::charts {

class ChartWindow;

/// How the colour dialog was opened: with the chart window itself, or with its slot in `oplotx`.
enum class ChartReach { Window, Slot };

/// Edits the colours, brushes and scale labels of one chart window, each change drawn at once,
/// and keeps them as named profiles. There is no undo: the chart is the dialog's state.
class ColorsDialog : public Window {
public:
    ColorsDialog(Context& context, ChartReach reach, const Arguments& arguments);

private:
    void layOut();
    LayoutItem backgroundLayout();
    LayoutItem shapesLayout();
    LayoutItem textsLayout();
    LayoutItem labelsLayout(const char* title, const char* color, const char* size, const char* font,
                            const char* bold, const char* rotation);
    LayoutItem seriesLayout();
    LayoutItem profilesLayout();
    void addTips();
    void addMembers();
    void connect();

    /// The chart window, or null when the slot no longer holds one.
    ChartWindow* chart() const;
    /// Applies `change` to the chart's look and redraws; tells the user when there is no chart.
    void change(const std::function<void(chart::Look&)>& change);
    void redraw();
    void changed(const LookColumn& column);
    void apply(const LookColumn& column, chart::Look& look);
    void stepFontSize(const char* column, int direction);
    void enableBlend();
    void swapColors();
    void setAllToTitle();

    void readChart();
    void applyAll(chart::Look& look);

    void listProfiles(int selected);
    void updateSaveKey();
    void saveProfile();
    int profileToFill();
    void recallProfile();

    Value chartWindow_;
    int slot_ = 0;
    ChartReach reach_;
    int seriesCount_ = 0;
    LookScreen screen_{*this, profileColumns()};

    Key swap_{*this, "Swap", "Swap Colors", "Click to swap Color 1 and Color 2"};
    Key redraw_{*this, "Command1", "Redraw Chart"};
    Key allToTitle_{*this, "Command2", "Set All to Title"};
    Key threeQuarters_{*this, "Command7", "75%", "Set Legend Background Color transparency to 75%"};
    DropDown profiles_{*this, "Combo5"};
    CheckBox newProfile_{*this, "NewProfile", "New"};
    Key saveProfile_{*this, "Command3", "Save settings to Profile"};
    Key recallProfile_{*this, "Command4", "Recall Profile"};
};

} // namespace nb::charts
