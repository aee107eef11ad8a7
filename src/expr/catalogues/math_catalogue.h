#pragma once

#include "platform/ui/controls.h"

#include <vector>

namespace nb::expr {

/// Lists the operators and functions that formulas may use, by category, with notes that the user
/// may keep, and copies the chosen one for pasting into a formula. While it is open, the catalogue
/// keys of the formula windows show green with a close key beside them.
class MathCatalogue : public Window {
public:
    explicit MathCatalogue(Context& context);

private:
    void layOut();
    void connectKeys();
    void markOpeners(bool open);
    void openChooser(Key& key, const QString& module, const QString& published, std::vector<Value> arguments);

    void chooseCategory();
    void chooseEntry();
    void showNotes(bool show);
    void copy(bool andClose);
    QString function() const;
    Record entry() const;

    /// The records of the chosen category, in the order of the table.
    std::vector<int> records_;
    bool notesShown_ = false;
    int widenedBy_ = 0;

    Label categoryLabel_{*this, "Label1", "Operator/Function Category"};
    DropDown categories_{*this, "Combo1"};
    ListBox list_{*this, "List1"};
    Label shown_{*this, "Label2"};
    EditBox notes_{*this, "Edit1"};
    Key copy_{*this, "Command1", "Copy Function to Clipboard"};
    Key convert_{*this, "Command2", "Convert Fn(x) Options", "Show Choices for Unit Convert Function"};
    Key toggle_{*this, "Command3", "Toggle Edit"};
    Key userFunctions_{*this, "Command4", "Select User Defined F(x)", "View/Select User Defined Functions"};
    WindowTimer flash_{*this, "Timer1", 1500, WindowTimer::Ticks::Once};
};

} // namespace nb::expr
