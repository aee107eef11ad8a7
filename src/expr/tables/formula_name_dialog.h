#pragma once

#include "dialogs/dialog.h"
#include "platform/ui/controls.h"

namespace nb::expr {

/// Asks for a formula's name. Arguments: the name so far, the top of the key that asked. Its result
/// is the typed name, trimmed, after "Save", and the name so far, trimmed, however else it closes.
class FormulaNameDialog : public dialogs::Dialog {
public:
    FormulaNameDialog(Context& context, const Arguments& arguments);

private:
    void enableSave();
    void answerForStandIn();

    QString answer_;
    Label prompt_{*this, "Label1", "Enter Formula Name/Description:"};
    TextBox name_{*this, "Text1"};
    Key save_{*this, "Command1", "Save"};
};

/// Asks through the dialog above and gives its result.
QString askFormulaName(Context& context, const QString& name, int top);

} // namespace nb::expr
