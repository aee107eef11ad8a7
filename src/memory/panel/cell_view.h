#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_box.h"

namespace nb::memory {

/// What a row of the panel and the selector have in common: a cell's value, label and check mark, and
/// the two keys that move values between it and the active level.
class CellView : public PanelPart {
public:
    /// The names by which scripts know the controls.
    struct Names {
        QString valueBox;
        QString label;
        QString checkBox;
        QString toKey;
        QString fromKey;
    };

    /// The cell on show here.
    int cell() const { return cell_(); }

    TextBox valueBox;
    Label label;
    CheckBox checkBox;
    Key toKey;
    Key fromKey;

protected:
    CellView(Window& window, Memory& memory, const Names& names, std::function<int()> cell);

    /// Makes the to-memory key run `store` for the left button, after finishing the entry with Shift,
    /// and clear the cell for the right button, with its label with Shift.
    void onStore(Action store);
    /// Makes either button on the label open the label menu, as that label control's.
    void opensLabelMenu(int labelNumber);

private:
    void setUpValueBox();
    void setUpLabel();
    void setUpCheckBox();
    void showLabelAndMark();

    std::function<int()> cell_;
};

} // namespace nb::memory
