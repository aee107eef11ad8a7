#pragma once

#include "memory/panel/cell_view.h"

namespace nb::memory {

class Highlight;

/// One of the eight positions of the panel.
class CellRow : public CellView {
public:
    CellRow(Window& window, Memory& memory, Highlight& highlight, int position);

    Label number;

private:
    void connectNumber();
    void connectValueBox();
    void connectKeys();

    int position_;
};

} // namespace nb::memory
