#pragma once

#include "charts/chart_request.h"
#include "charts/data/chart_copy.h"
#include "charts/data/saved_labels.h"
#include "charts/window/chart_view.h"
#include "charts/window/rotation_controls.h"
#include "charts/window/shape_controls.h"
#include "platform/ui/controls.h"

#include <vector>

namespace nb::charts {

/// The labels that a chart window returns to at each change of type, and saves when it closes.
struct WindowLabels {
    QString xCaption;
    QString yCaption;
    int limit = 0;        ///< The most rows whose labels are drawn along the axis.
    QString name = {};    ///< What they are saved under.
    bool changed = false; ///< Only changed labels are saved.
};

/// One of up to ten windows that chart a copy of a table. The dialogs change its `look` and `redraw` it.
class ChartWindow : public Window {
public:
    ChartWindow(Context& context, Table& table, const ChartRequest& request);

    /// What the window was opened with.
    const ChartRequest& request() const { return request_; }

    /// The look of the next drawing.
    chart::Look& look() { return view_.look(); }

    WindowLabels& labels() { return labels_; }
    RotationControls& rotation() { return rotation_; }
    const ChartView& view() const { return view_; }

    /// From the next drawing on, labels the rows along the axis only if there are at most `limit`.
    void labelRowsUpTo(int limit) { labelsRows_ = recordCount_ <= limit; }

    /// Draws the chart, or tells the user why it cannot.
    void redraw();
    /// The same, but a failure to draw is the caller's to report.
    void draw();

private:
    void layOut();
    void addMembers();
    void start();
    void listTypes(bool withNegatives);
    void changeType();
    bool chooseSample();
    chart::Data chartData() const;
    void tellOfClosedTable();
    void saveAsImage();
    void openTitlesDialog();
    void openColorsDialog();
    SavedLabels labelsToSave();
    void saveLabels(bool askFirst);
    void cleanUp();

    const ChartRequest request_;
    ChartCopy copy_;
    const int recordCount_;
    WindowLabels labels_;
    QStringList shapeLabels_;
    std::vector<chart::Type> listedTypes_;
    std::vector<int> sample_; ///< The records that are drawn; all when empty.
    bool labelsRows_ = false;
    int slot_ = 0;

    ChartView view_{*this};
    DropDown types_{*this, "Combo1"};
    ShapeControls shapes_{*this, look(), [this] { redraw(); }};
    RotationControls rotation_{*this, look().axisLabels, [this] { redraw(); }};
    Key titles_{*this, "Command2", "Change/Recall Title/Axis Labels & Chart Formats",
                "Enter New Labels or Recall  previously defined labels and chart formatting"};
    Key colors_{*this, "Command3", "Set Chart Colors, Fonts, Rotation",
                "Open Screen for Chart Color and Shadng Options"};
    CheckBox preview_{*this, "Check1", "Preview"};
    Key print_{*this, "Command76", "Print"};
    Key save_{*this, "Command1", "Save", "Save this chart as a .jpg image"};
};

/// The chart window that a value holds, or null.
ChartWindow* chartWindowIn(const Value& value);

/// The chart window that a dialog is opened for, its first argument; an Error when there is none.
ChartWindow& chartWindowFor(const Arguments& arguments, const QString& dialog);

} // namespace nb::charts
