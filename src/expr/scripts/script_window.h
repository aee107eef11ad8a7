#pragma once

#include "expr/scripts/script_book.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "platform/ui/window_timer.h"

namespace nb::expr {

/// Keeps the general scripts: pick one from the list, edit and run it, add, rename and delete
/// scripts, go back to the text a script had when it was picked, search and sort them by name,
/// print them, and exchange the selected one with a text file named after it.
class ScriptWindow : public Window {
public:
    explicit ScriptWindow(Context& context);

private:
    enum class Mode { Browsing, Adding, Renaming };

    void layOut();
    void connectKeys();
    void connectFileKeys();
    void connectCompanionKeys();
    void setToolTips();
    void addScriptMembers();
    void place();
    void shut();

    /// Makes a script the selected one: its text becomes its revert copy, and the box shows it.
    void select(int position);
    void keepEdit();
    void enableRevert();
    void enableDelete();
    void run();
    void revert();
    void startNaming(Mode mode);
    void checkName();
    void finishNaming();
    void cancelNaming();
    void backToBrowsing();
    void deleteScript();

    void search();
    void resetSearch();
    void sortScripts(const QString& direction);
    void print(bool all);
    QString filePath() const;
    QString quotedFileName() const;
    /// Writes the selected script's file; false, after saying why, when the script has no file.
    bool saveToFile();
    /// False, after saying so, when the selected script's name is blank and so names no file.
    bool hasFile() const;
    void editInEditor();
    void copyFromFile();
    void copyToClipboard();

    QString quotedName() const;
    QString quotedTypedName() const;

    ScriptBook book_;
    ScriptSearch search_;
    Mode mode_ = Mode::Browsing;
    int selected_ = 0;
    bool isEditingName_ = false;
    /// The box holds a change that is not stored yet.
    bool boxChanged_ = false;

    DropDown list_{*this, "Combo1"};
    EditBox text_{*this, "Edit1"};
    TextBox name_{*this, "Text1"};
    Key run_{*this, "Command1", "Run Script"};
    Key add_{*this, "NewScript", "New Script"};
    Key rename_{*this, "Command4", "Edit Script Name"};
    Key cancel_{*this, "Cancel", "Delete"};
    Key revert_{*this, "Revert", "Revert to Prev"};
    Key stop_{*this, "Stop", "Stop"};

    Key searchKey_{*this, "Command2"};
    Key sort_{*this, "SortbyName", "Sort Scripts by name"};
    Key print_{*this, "Command7"};
    Key saveFile_{*this, "Command10", "Save Script to File"};
    Key editFile_{*this, "Command5", "Edit Script in Editor"};
    Key readFile_{*this, "Command6", "Copy from Edit File"};
    Key copy_{*this, "Command11", "Copy Script"};
    WindowTimer copied_{*this, "Timer1", 1000};
    Key scriptCatalogue_{*this, "Command3", "Scripting Commands"};
    Key stringVariables_{*this, "Command8", "Disp/Edit Str Variables"};
    Key catalogue_{*this, "Command9", "Show Functions and Operators"};
    Key closeCatalogue_{*this, "Command67", "X", "Close Math Operators & Functions Select Window"};
};

} // namespace nb::expr
