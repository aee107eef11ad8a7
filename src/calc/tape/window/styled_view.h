#pragma once

#include "platform/ui/control.h"

namespace nb::calc {

class TapeStore;

/// Shows the styled tape. Only the lines in sight are read and drawn.
class StyledView : public Control {
public:
    StyledView(Container& parent, const QString& name, const TapeStore& tape);

    /// Takes in the tape's changes and scrolls to its newest line.
    void follow();
    /// Scrolls down, or up for a negative distance.
    void scrollBy(int pixels);

private:
    class Area;
    Area& area() const;
};

} // namespace nb::calc
