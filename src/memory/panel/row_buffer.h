#pragma once

#include "memory/panel/cell_row.h"
#include "platform/core/value.h"

#include <deque>

namespace nb::memory {

/// The arrays `Mem` and `DragVal`, through which scripts read the rows on show and write them back.
class RowBuffer : PanelPart {
public:
    RowBuffer(Window& window, Memory& memory, std::deque<CellRow>& rows);

private:
    void addStoringMembers();
    void addDraggingMembers();
    void load();
    void store(int position, bool keepValue);
    void storeAll();

    std::deque<CellRow>& rows_;
    ArrayRef buffer_;
    ArrayRef dragged_;
};

} // namespace nb::memory
