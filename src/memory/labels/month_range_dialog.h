/*
 * Declares a modal dialog that owns its controls as members and keeps the choices in one stored
 * record. Two private methods set it up, `layout` and then `bindOptions`; afterwards control
 * events run the other methods, and `applyRules` settles what is enabled and shown. The colours
 * are the one choice held outside the controls, as numbers.
 */
#pragma once

#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/option_group.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

namespace nb::memory {

/// Asks for a range of months and what goes between them, and keeps the choices in `MonthLabelData`.
/// Its result is true when it was cancelled or closed, false after "Confirm".
class MonthRangeDialog : public Window {
public:
    static constexpr const char* moduleName = "SelectStartEndMonth";

    explicit MonthRangeDialog(Context& context);

private:
    /// A colour that a click on its box picks, shown by the box and by its caption.
    struct ColourChoice {
        Label caption;
        Label box;
        // Kept beside the box because `confirm` stores the number; `showColour` changes it
        // together with both labels, so they agree.
        int colour = 0;
    };

    LayoutItem layout();
    void bindOptions();
    void connectColour(ColourChoice& choice, const QString& tip);
    void showColour(ColourChoice& choice, int colour);
    void followManyYears();
    void followSkipping();
    // Makes the range a whole year whatever the start is: a start in July gives an end in June.
    void endBeforeStart();
    // Has to run after each change of a control that it reads, or "Confirm" and the dependent
    // controls would show an outdated state.
    void applyRules();
    void confirm();

    // Members are constructed after the `Window` base and before the constructor's body, so the
    // controls exist when the body fills and connects them.
    Label startCaption_{*this, "Label1", "Start Month"};
    DropDown start_{*this, "StartMonth"};
    Label between_{*this, "Label2", "- to -"};
    Label endCaption_{*this, "Label3", "End Month"};
    DropDown end_{*this, "EndMonth"};
    CheckBox withYears_{*this, "AddYear", "Append year to labels starting in:"};
    DropDown year_{*this, "YrSelect"};
    CheckBox manyYears_{*this, "AddMultipleYears", "Add Multiple Years"};
    Label endRule_{*this, "Label5", "(End month determined by starting month)"};
    Label yearsCaption_{*this, "Label6", "Years to add:"};
    Spinner years_{*this, "YrsToAdd", 1, 15};
    CheckBox quarters_{*this, "IncludeQuarterLabels", "Include 1st, 2nd, 3rd, & 4th Quarter Labels"};
    OptionGroup quarterPlace_{*this, "QuarterOption", {"After Each Qtr", "At Year End"}};
    CheckBox yearTotals_{*this, "IncludeYrTotals", "Include Yearly Total Label(s)"};
    CheckBox finalTotal_{*this, "IncludeFinalTotal", "Include Final Total Label"};
    // Caption first, then the box, which has no text. The colour is 0 until `bindOptions` shows
    // the stored one.
    ColourChoice quarterColour_{{*this, "QuarterlyColor", "Color:"}, {*this, "QuarterlyColorSelect"}};
    ColourChoice yearColour_{{*this, "YearTotalColor", "Color:"}, {*this, "YearColorSelect"}};
    ColourChoice finalColour_{{*this, "FinalTotalColor", "Color:"}, {*this, "FinalTotalColorSelect"}};
    Label colourHint_{*this, "ColorText", "Click color boxs to select different colors"};
    CheckBox skipCells_{*this, "SkipCells", "Skip Mem Cells Between Months"};
    DropDown cellsToSkip_{*this, "daystoskip"};
    CheckBox clearFirst_{*this, "ClearLabels", "Clear Labels Between Months"};
    CheckBox monthTotals_{*this, "MonthTotalsAfterSkip", "Include \"Month Total\" labels after these"};
    Key confirm_{*this, "Confirm", "Confirm"};
    Key cancel_{*this, "Cancel", "Cancel"};
};

} // namespace nb::memory
