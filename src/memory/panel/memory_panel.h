#pragma once

#include "platform/ui/controls/panel.h"

#include <memory>

namespace nb {
class LayoutItem;
}

namespace nb::memory {

class CellRow;
class Memory;

/// The places on the panel that take further controls.
enum class KeyPlace {
    Checking, ///< Behind the keys C, U and I.
    Clearing, ///< Behind the clear keys.
    Tools,    ///< A line of its own at the foot.
};

/// The memory's view on the main window. Its controls are the window's own, so that scripts reach them
/// as `oCalc.ttmem1`.
class MemoryPanel : public Panel {
public:
    MemoryPanel(Container& mainWindow, Memory& memory);
    ~MemoryPanel() override;

    /// The controls of a position, from 1 to 8.
    CellRow& row(int position);
    /// Shows a control of the main window, or a layout of them, on the panel.
    void addAt(KeyPlace place, const LayoutItem& item);

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace nb::memory
