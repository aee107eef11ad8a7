#pragma once

#include "platform/tables/setting.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::expr {

/// The editor's size at its last close; 0 keeps its designed size.
inline const Setting<int> storedHeight{"nmemprch", 0};
inline const Setting<int> storedWidth{"nmemprcw", 0};

/// Pages through the 100 memory scripts, edits a script's name and text, and tries the saved text
/// on a typed value in one memory cell, which gets its own value back afterwards.
/// Arguments: the cell for the test (also the script shown first), its row on the panel, and the
/// name of a script to show instead.
class MemoryScriptEditor : public tools::ToolWindow {
public:
    MemoryScriptEditor(const tools::Suite& suite, const Arguments& arguments);

private:
    void layOut();
    void connectKeys();
    void place(int row);

    int count() const;
    Record script() const;
    void show(int number);
    void step(int direction);
    void writeShown();
    void enableSave();
    void save();
    void test();
    QString formatted(double number) const;

    int shown_ = 1;
    int cell_ = 1;

    Label counter_{*this, "MemCell"};
    Key up_{*this, "Up"};
    Key down_{*this, "Dwn"};
    Picture wheelArea_{*this, "Image1", ":/icons/scroll-wheel.svg", {22, 22}};
    TextBox name_{*this, "ScriptName"};
    EditBox text_{*this, "ProcEdit"};
    Key save_{*this, "SaveProc", "Save"};
    NumberBox testValue_{*this, "Testval", "9999999.999999"};
    Key test_{*this, "TestProc", "Test"};
    Key runner_{*this, "OpenExec", "Open Execute Wind",
                "Open Memory Script Select Window to execute script on memory value(s)"};
    Key catalogue_{*this, "Command9", "Show Functions and Operators"};
    Key closeCatalogue_{*this, "Command67", "X", "Close Math Operators & Functions Select Window"};
};

} // namespace nb::expr
