#pragma once

#include "platform/ui/controls.h"

namespace nb::expr {

/// Defines one slot of the user's functions: a name, the face and tooltip of its key on the
/// functions window, and a formula in x or a link to a stored script. A formula is tried before it
/// is kept, and the trial decides when the key is disabled.
class UdfEditor : public Window {
public:
    UdfEditor(Context& context, const Arguments& arguments);

private:
    void layOut();
    void connectKeys();
    void load();
    Record slot() const;

    bool canSave() const;
    void enableSave();
    int chosenScript() const;
    void chooseScript(int number);

    void link(bool linked);
    void usePicture(bool use);
    void showPicture();
    void save();
    void clear();
    void redrawKeys();

    int slot_ = 1;
    QString rememberedFormula_;

    Label hint_{*this, "Label6", "Define a single variable function in variable \"X\""};
    TextBox name_{*this, "Text1"};
    TextBox caption_{*this, "Text2"};
    Label formulaLabel_{*this, "Label3", "f(x):"};
    TextBox formula_{*this, "Text3"};
    Shape swatch_{*this, "Shape1", {60, 22}};
    CheckBox link_{*this, "Check1", "Link to Script:"};
    DropDown scripts_{*this, "Combo1"};
    CheckBox usePicture_{*this, "Check2", "Use Picture Instead of Text"};
    Label pictureLabel_{*this, "Label8", "Pic:"};
    TextBox picture_{*this, "Text4"};
    Key selectImage_{*this, "SelectImage", "Select Image"};
    Picture preview_{*this, "Image1", {}, {32, 32}};
    TextBox tip_{*this, "Text5"};
    Key updateTip_{*this, "UpdateTTT", "Update", "Update udf button tip text"};
    Key save_{*this, "Command1", "Save"};
    Key clear_{*this, "Command4", "Clear"};
    Key clearAndExit_{*this, "Command2", "Clear & Exit"};
    Key exit_{*this, "Command3", "Exit "};
    Key catalogue_{*this, "Command9", "Show Built-in Functions and Operators"};
    Key closeCatalogue_{*this, "Command67", "X", "Close Math Operators & Functions Select Window"};
};

} // namespace nb::expr
