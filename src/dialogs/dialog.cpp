/*
 * Places a modal dialog when it opens: centred on its caller or the screen, shifted by the offset,
 * then kept within the caller.
 */
#include "dialogs/dialog.h"

#include "platform/ui/window_registry.h"

namespace nb::dialogs {
namespace {

int keptWithin(int start, int length, int areaStart, int areaLength) {
    // A length of 50 at 90 in an area from 0 to 100 moves back to 50. A longer one than the area
    // keeps its start, as `std::clamp` needs ordered bounds.
    return length > areaLength ? start : std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

Dialog::Dialog(Context& context, const QString& caption, const Position& position, const QString& resultName)
    : Window(context, caption) {
    setModal();
    addProperty(
        resultName, [this] { return result(); }, [this](const Value& value) { setResult(value); });
    // The position is copied, since the handler runs after the constructor's argument may be gone.
    onOpen([this, position] { takePosition(position); });
}

Window* Dialog::findCaller() const {
    Window* caller = nullptr;
    for (Window* window : context().windows.openWindows()) {
        if (window == this || !window->isVisible() || window->state() == WindowState::Minimized)
            continue;
        if (window->isActive())
            return window;
        caller = window;
    }
    // Without an active window, the last suitable one in the list serves, or null.
    return caller;
}

void Dialog::takePosition(const Position& position) {
    const Window* caller = position.placement == Placement::OnScreen ? nullptr : findCaller();
    if (caller)
        centerOn(*caller);
    else
        center();

    QPoint corner = bounds().topLeft() + position.offset;
    if (caller) {
        corner = {keptWithin(corner.x(), width(), caller->left(), caller->width()),
                  keptWithin(corner.y(), height(), caller->top(), caller->height())};
    }
    // Given edges bypass the offset and the limits.
    moveTo(position.left.value_or(corner.x()), position.top.value_or(corner.y()));
}

} // namespace nb::dialogs
