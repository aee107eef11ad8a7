#pragma once

#include "platform/ui/controls.h"

#include <vector>

namespace nb::expr {

/// Lists the program's routines that scripts may call, by category, with a description that the
/// user may amend, and copies a call of the chosen one.
class ScriptCatalogue : public Window {
public:
    explicit ScriptCatalogue(Context& context);

private:
    void chooseCategory();
    void chooseRoutine();
    void setEditable(bool editable);
    Record routine() const;
    QString call() const;

    std::vector<int> records_;

    DropDown categories_{*this, "Combo1"};
    ListBox list_{*this, "List1"};
    Label shown_{*this, "Label2"};
    EditBox description_{*this, "Edit1"};
    Key copy_{*this, "Command1", "Copy Function to Clipboard"};
    Key toggle_{*this, "Command3", "Toggle Edit"};
};

} // namespace nb::expr
