#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

#include <array>
#include <memory>
#include <vector>

namespace nb::expr {

/// Shows and edits the five string variables of an equation tab and the 1000 general ones, and
/// finds a general one by its name or value. Every change is stored at once.
class StringWindow : public Window {
public:
    static constexpr auto module = "displystrvars";
    static constexpr auto published = "oStrDisp";

    /// Opened with a flag that lets the user pick the tab, and the tab to show.
    StringWindow(Context& context, const Arguments& arguments);

private:
    void layOut();
    void showTab();
    void goToVariable();
    void showVariable(int number);
    void searchChanged();
    void search();

    Label tabLabel_{*this, "Label6", "Eq Tab"};
    Spinner tab_{*this, "Spinner1", 0, 11, "99"};
    std::array<std::unique_ptr<TextBox>, 5> strings_;
    Label applied_{*this, "Label7", "String value changes automatically applied"};
    TableGrid grid_{*this, "Grid1"};
    NumberBox number_{*this, "Text6", "9999"};
    Key go_{*this, "Command1", "Go"};
    TextBox searched_{*this, "Text7"};
    Label searchByLabel_{*this, "Label8", "Search by:"};
    OptionGroup searchBy_{*this, "Optiongroup1", {"Name", "Value"}};
    Key search_{*this, "Command2", "Search"};
    Label found_{*this, "SrchLabel1"};
    std::vector<int> matches_;
    int match_ = 0;
};

} // namespace nb::expr
