#pragma once

#include "platform/ui/controls.h"

namespace nb::finance {

/// Asks for the name of a company whose symbol is not yet in the list, and adds it. Gives the name,
/// or the empty text when the user closes it instead.
class CompanyDialog : public Window {
public:
    /// Opened with the symbol.
    CompanyDialog(Context& context, const Arguments& arguments);

private:
    void accept();

    QString symbol_;
    bool placeholderShown_ = true;
    Label prompt_{*this, "Label1", "Enter Company Name:"};
    TextBox name_{*this, "Text1", "Text"};
    CheckBox etf_{*this, "Check1", "ETF"};
    Key ok_{*this, "Command1", "Ok"};
};

} // namespace nb::finance
