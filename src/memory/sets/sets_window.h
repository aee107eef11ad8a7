#pragma once

#include "memory/sets/stored_sets.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

namespace nb::memory {

/// Stores the memory as named sets and brings them back: the window beside the main window.
class SetsWindow : public Window {
public:
    static constexpr const char* moduleName = "SavedMemForm";
    static constexpr const char* publishedName = "oMsbig";

    /// The arguments are the main window's top and width, its decimals position, its Commas box, and
    /// whether to open hidden.
    SetsWindow(Context& context, Memory& memory, Arguments arguments);

    /// Chooses and loads a set, as the list does.
    void select(int set);
    const StoredSets& sets() const { return sets_; }

private:
    /// The currency window takes back the place beside the main window that this one held.
    void handBackPlaceToCurrency();
    LayoutItem layout();
    void setUpGrid();
    void setUpKeys();
    void setUpTips();
    void setUpFormat(Arguments arguments);
    void addMembers();

    int selected() const { return sets_.count() > 0 ? std::clamp(list_.index(), 1, sets_.count()) : 0; }
    QString quotedName() const;
    int mainDecimalsPosition() const;
    void fillList(int select);
    void load();
    void enableKeys(bool loaded);
    void showTransferCaption();
    void followNew();
    void applyFormat();

    void save();
    void transfer();
    void keepEdits();
    void rename();
    void removeSet();
    void print();
    void copyToWorkbook();
    void chart();

    Memory& memory_;
    StoredSets sets_;

    Label listCaption_{*this, "Label1", "Saved Memory Name:"};
    DropDown list_{*this, "Combo1"};
    Label madeAt_{*this, "Label2"};
    TableGrid grid_{*this, "Grid1"};
    Key transfer_{*this, "Command1", "Transfer to Calc"};
    CheckBox swap_{*this, "Check1", "Swap"};
    CheckBox append_{*this, "Append", "Append"};
    Key save_{*this, "Command2", "Save from Calc"};
    CheckBox new_{*this, "Check2", "New", true};
    Key keep_{*this, "Command4", "Save"};
    Key rename_{*this, "Command5", "Change Name"};
    Key delete_{*this, "Command3", "Delete"};
    Key print_{*this, "Command6"};
    CheckBox withNotes_{*this, "WithNotes", "With Notes"};
    Key copy_{*this, "Command7", "Copy to Excel File"};
    Label formatCaption_{*this, "Label3", "Decimal Format:"};
    DropDown decimals_{*this, "Combo2"};
    Spinner spinner_{*this, "Spinner2"};
    CheckBox commas_{*this, "Check3", "Commas"};
    Key chart_{*this, "Command8"};
    Key plotMultiple_{*this, "Command9", "Plot Multiple"};
};

} // namespace nb::memory
