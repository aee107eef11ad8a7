/*
 * Reads the scope flag from a conditional window's opening arguments, and sets such a window's
 * frame and opening place.
 */
#include "memory/conditions/condition_window.h"

#include "platform/ui/window.h"

#include <QWidget>

namespace nb::memory {

bool displayedOnlyIn(Arguments arguments) {
    constexpr int flagPlace = 2;
    return arguments.size() > flagPlace && arguments[flagPlace].isFlag() && arguments[flagPlace].flag();
}

void standRaised(Window& window) {
    constexpr int raisedBy = 35;
    window.setFrame(Frame::CloseOnly);
    window.setAlwaysOnTop(true);
    window.onOpen([&window] {
        // Centring comes first because the move starts from the centred position: a y of 300
        // becomes 265.
        window.center();
        window.moveTo(window.widget()->x(), window.widget()->y() - raisedBy);
    });
}

} // namespace nb::memory
