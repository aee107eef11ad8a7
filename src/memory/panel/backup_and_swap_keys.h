#pragma once

#include "memory/memory.h"
#include "memory/panel/panel_part.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/number_box.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_timer.h"

namespace nb::memory {

/// The keys R and F, and the swap key with its two boxes. All three can freeze the memory, and they
/// acknowledge that together.
class BackupAndSwapKeys : PanelPart {
public:
    BackupAndSwapKeys(Window& window, Memory& memory);

    Row backupLayout();
    Row swapLayout();

private:
    void connectBackupKeys();
    void offerBackups();
    QString frozenStamp() const;
    void freezeNow();

    void connectSwapKey();
    void connectSwapBoxes();
    QString swapTip() const;

    void acknowledge(Feedback feedback);
    void rest();

    Key restore_{window_, "RestoreMem"};
    Key freeze_{window_, "SetFrozen"};
    NumberBox firstCell_;
    Key swap_{window_, "MemSwap"};
    NumberBox secondCell_;
    CheckBox withLabel_{window_, "lincludelabel", "with Label"};
    WindowTimer feedbackTimer_;
};

} // namespace nb::memory
