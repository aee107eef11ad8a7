#pragma once

#include "platform/chart/look.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

#include <vector>

namespace nb::charts {

/// The chart window's box and keys for turning the labels of the x axis.
class RotationControls {
public:
    /// Edits the rotation of `labels`, and runs `redraw` when one has been applied.
    RotationControls(Window& window, chart::TextStyle& labels, Action redraw);

    /// The controls as a card of the window.
    LayoutItem layout();

    /// Puts an angle into the box without applying it; a negative one is shown with 360 added.
    void show(int degrees) { box_.setNumber(degrees); }

private:
    struct Preset {
        int degrees;
        Key* key;
    };

    void addPreset(int degrees);
    void rotateTo(int degrees);
    void apply();
    void updateKeys();

    Window& window_;
    chart::TextStyle& labels_;
    Action redraw_;

    Spinner box_{window_, "XValuesRotation", 0, 360, "999"};
    Key update_{window_, "UpdateAxisRotation", "Update"};
    Label applied_{window_, "Label4"};
    std::vector<Preset> presets_;
};

} // namespace nb::charts
