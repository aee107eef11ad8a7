#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"

namespace nb::memory {

/// The keys "Inc" and "Dec", which step the active value by 1 or by the value of cell 1.
class StepKeys : PanelPart {
public:
    StepKeys(Window& window, Memory& memory);

    Row layout();

private:
    struct Direction;

    void connectKey(Key& key, const Direction& direction);
    double stepOf(const Direction& direction) const;
    QString quotedStep(const Direction& direction) const;
    void toggleStep(const Direction& direction);
    QString tip(const Direction& direction) const;

    Key increment_{window_, "Incx", "Inc"};
    Key decrement_{window_, "Decx", "Dec"};
};

} // namespace nb::memory
