/*
 * Declares the column of scroll controls: the constructor gives them their behaviour, and layout()
 * sets their widths and stacks them.
 */
#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The column beside the rows that moves the displayed set through the memory.
class ScrollKeys : PanelPart {
public:
    ScrollKeys(Window& window, Memory& memory);

    LayoutItem layout();

private:
    void connectEnds();
    void connectArrows();
    void connectStrip();
    QColor stripColour() const;
    void setStripColour(const QColor& colour);

    Key top_{window_, "GoTopofMem", "Top", "Click to move memory cell 1 to top of memory display"};
    Key up_{window_, "Command30"};
    // Fills the height between the two arrow keys, and its click handlers press top_ and bottom_.
    Shape strip_{window_, "Shape5"};
    Key down_{window_, "Command31"};
    Key bottom_{window_, "GoToBottMem", "Bott", "Click to got to bottom of memory cells"};
};

} // namespace nb::memory
