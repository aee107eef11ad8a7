#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/text_box.h"

namespace nb::memory {

class Memory;

/// A box for typing a label: Enter puts it on the last cell, and it may be dragged onto any cell's
/// label. Its controls are the main window's own.
class LabelEntry : public Panel {
public:
    LabelEntry(Container& mainWindow, Memory& memory);

private:
    void connectEntry();
    static void takesDroppedLabels(Label& caption);

    Memory& memory_;
    Label caption_;
    TextBox entry_;
};

} // namespace nb::memory
