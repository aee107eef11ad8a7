#pragma once

#include "platform/ui/controls.h"

namespace nb::time {

/// Asks for the four-character code and the purpose of an interval to log. Opened with a left and a
/// top; its result is an object with `codex` and `purpose`, or false.
class CodeDialog : public Window {
public:
    static constexpr const char* moduleName = "EnterCodeAndPurpose";

    CodeDialog(Context& context, const Arguments& arguments);

    QString code() const { return code_.text().trimmed(); }
    QString purpose() const { return purpose_.text(); }

private:
    void connect();
    void takeSelected();
    void updateOk();
    bool codeIsValid() const { return code().size() == 4; }

    Label codeCaption_{*this, "Label1", "4 char code:"};
    TextBox code_{*this, "Code"};
    Label warning_{*this, "Label4", "Code must contain 4 characters!"};
    Label purposeCaption_{*this, "Label2", "Purpose:"};
    TextBox purpose_{*this, "Purpose"};
    Label listCaption_{*this, "Label3", "Select Existing Code:"};
    DropDown codes_{*this, "Codex"};
    Key select_{*this, "Command1", "Select"};
    Key ok_{*this, "ok", "Ok"};
};

} // namespace nb::time
