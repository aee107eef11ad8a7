#pragma once

#include "platform/chart/look.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <optional>

namespace nb::charts {

/// The chart window's lists and keys for the depth, the transparency and the forms of the shapes.
class ShapeControls {
public:
    /// Edits `look`, and runs `redraw` after each change.
    ShapeControls(Window& window, chart::Look& look, Action redraw);

    /// The controls as a card of the window, below the line for the chart type.
    LayoutItem layout(DropDown& types);

    /// Starts from what the last chart window left, or without depth.
    void load(Store& store, bool flat);
    void save(Store& store) const;

    /// Shows the list of bar shapes or of point shapes if the type has them, and hides the other.
    void offerShapesOf(std::optional<chart::Type> type);

    /// Goes back to the first point shape.
    void resetPointShape();

    int depthPosition() const { return depths_.index(); }
    int transparency() const { return transparency_.integer(); }

private:
    void updateLook();
    void change();
    Key& addPreset(const QString& name, const QString& caption, const QString& tip, Action set);

    Window& window_;
    chart::Look& look_;
    Action redraw_;

    DropDown depths_{window_, "Combo2"};
    Spinner transparency_{window_, "Spinner1", 0, 99, "99"};
    Label barShapesLabel_{window_, "BarTypeLabel", "Bar Type"};
    DropDown barShapes_{window_, "Combo4", {"Rectangle", "Cylinder", "Triangle"}};
    Label pointShapesLabel_{window_, "PointShapeLabel", "Point Shape:"};
    DropDown pointShapes_{window_, "Combo3"};
};

} // namespace nb::charts
