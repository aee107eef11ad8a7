#pragma once

#include "platform/ui/controls.h"

namespace nb::pilotlog {

/// Collects pairing text copied from the crew system, kept between uses, and imports it into the
/// flight log for the year chosen.
class CopyPairingWindow : public Window {
public:
    explicit CopyPairingWindow(Context& context);

private:
    void layOut();
    void connectKeys();
    void paste();
    void process();
    void showEnabling();
    void checkClipboard();

    EditBox text_{*this, "Edit1"};
    Key paste_{*this, "Command1", "Paste from Windows Clipboard"};
    Key clear_{*this, "Command2", "Delete Contents"};
    Key process_{*this, "Command3", "Process Contents"};
    OptionGroup how_{*this, "Optiongroup1", {"Replace Contents", "Append to Bottom", "Insert on Top"}, 1};
    Label yearLabel_{*this, "Label1", "Dep Year"};
    DropDown year_{*this, "Combo1"};
};

} // namespace nb::pilotlog
