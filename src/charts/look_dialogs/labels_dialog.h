#pragma once

#include "charts/data/saved_labels.h"
#include "platform/tables/table_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"

namespace nb::charts {

class ChartWindow;

/// Retitles one chart window, names it for saving, and recalls the labels and formats that charts
/// were saved with. The chart window saves its labels under the name when it closes.
class LabelsDialog : public Window {
public:
    LabelsDialog(Context& context, const Arguments& arguments);

private:
    void layOut();
    void connect();
    void updateKeys();
    void redraw(bool bySelect);
    void applyCaptions();
    void applySavedFormat();
    void select(bool picked);
    void removeSaved();
    void clear();
    void listSaved();
    bool limitDiffers() const;

    ChartWindow& chart_;
    /// The saved entries that the list offers: those not marked as deleted.
    TableView entries_;
    /// The type, depth and transparency that a select put in force; none while empty.
    std::optional<SavedLabels> savedFormat_;

    TextBox title_{*this, "Text1"};
    TextBox xCaption_{*this, "Text2"};
    TextBox yCaption_{*this, "Text3"};
    TextBox name_{*this, "Chartname"};
    Spinner limit_{*this, "Spinner1", 0, 99};
    Key redraw_{*this, "Command1", "Re-Draw Chart with new labels & saved parameters"};
    Key clear_{*this, "Clr", "Clr", "Clear all screen entries"};
    DropDown saved_{*this, "Combo1"};
    Key select_{*this, "Command3", "Select"};
    Key delete_{*this, "Command2", "Delete this saved"};
    CheckBox withFormat_{*this, "Check1", "With Saved Chart Format", true};
    CheckBox autoExit_{*this, "AutoExit", "Auto-Exit on Select"};
};

} // namespace nb::charts
