#pragma once

#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_box.h"
#include "platform/ui/window.h"

namespace nb::memory {

/// Asks for a stored set's new name. Its result is the name, or false when it was closed.
class RenameDialog : public Window {
public:
    static constexpr const char* moduleName = "Changememsetname";

    /// The argument is the present name.
    RenameDialog(Context& context, Arguments arguments);

private:
    QString stored_;
    Label caption_{*this, "Label1", "Enter New Name:"};
    TextBox name_{*this, "Text1"};
    Key update_{*this, "Command1", "Update"};
};

} // namespace nb::memory
