#pragma once

#include "memory/panel/cell_view.h"
#include "platform/ui/controls/lists.h"

namespace nb::memory {

class Highlight;

/// Shows any one cell, chosen from a list, without scrolling the panel.
class Selector : public CellView {
public:
    Selector(Window& window, Memory& memory, Highlight& highlight);

    Label caption;
    DropDown list;

private:
    void connectList();
    void connectDrops();
    void connectKeys();
    void showChoice();

    int listedCount_ = 0;
    bool isShowingChoice_ = false;
};

} // namespace nb::memory
