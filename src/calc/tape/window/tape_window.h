#pragma once

#include "calc/tape/window/styled_view.h"
#include "calc/tape/window/text_view.h"
#include "platform/ui/controls.h"

namespace nb::calc {

class TapeStore;

/// Shows the tape, styled or as plain text, and clears, marks, reverses, saves and prints it.
class TapeWindow : public Window {
public:
    static constexpr const char* moduleName = "papertape2";

    /// Registers the window and its settings.
    static void install(Context& context, TapeStore& tape);

    /// The one argument, when false, opens it hidden.
    TapeWindow(Context& context, TapeStore& tape, const Arguments& arguments);

    /// Shows the window beside the calculator, with the styled view in front.
    void present();

private:
    void arrange();
    void connectKeys();
    void addScriptMembers();
    void loadSettings();
    void saveSettings();

    bool textIsChosen() const;
    void showView(bool text);
    void toggleView();
    void showOrder();
    void turnPage(int direction);
    void save();
    void print();

    void applyListedSize();
    void showFont(const QString& family, int points);
    void pickFont(bool withSize);
    void pickTextColor();
    void pickBackColor();
    void showTextMenu();

    TapeStore& tape_;
    bool neverShown_ = true;

    TextView text_{*this, "Edit1", tape_};
    StyledView styled_{*this, "WebBrowser", tape_};
    Key clear_{*this, "Command1", "Clear", "Clear the papertape"};
    Key save_{*this, "Command2", "Save", "Save Papertape to a text file"};
    Key exit_{*this, "Command3", "EXit"};
    Key mark_{*this, "Command4", "Mark", "Mark the papertape with a date/time stamp"};
    Key print_{*this, "Command5", {}, "Print Papertape"};
    Key pageDown_{*this, "Command6"};
    Key pageUp_{*this, "Command7"};
    OptionGroup order_{*this, "histdirection", {"↓", "↑"}};
    DropDown sizes_{*this, "Combo1", {"6", "7", "8", "9", "10"}};
    Key pickFont_{*this, "FontSelect", "Select Font"};
    Label fontName_{*this, "FntName"};
    Key toggle_{*this, "ToggleDisp", "Toggle Display",
                "Toggle between enhanced and un-enhanced Papertape Recordings"};
};

} // namespace nb::calc
