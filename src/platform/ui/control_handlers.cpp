/*
 * Keeps a control's handlers in one list and runs those that match an event, in the order they
 * were added. The typed `on…` calls wrap a handler into the general form and hand it the part of
 * the event it needs. `fire` runs handlers directly, so an error reaches the caller, while
 * `fireForUser` puts the same run inside the guard and drops it once the window has closed. Clicks
 * by code pass through `press`, and drags start from a mouse-down handler. Drops stay outside the
 * list, with one handler of their own.
 */
#include "platform/ui/control.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/value_drag.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb {

// The function sits behind a shared pointer, so it stays in place when a running handler adds
// another and the vector moves its elements. A second handler for the same kind runs after the
// first and does not replace it.
void Control::on(EventKind kind, std::function<void(Event&)> handler) {
    handlers_.push_back({kind, std::make_shared<std::function<void(Event&)>>(std::move(handler))});
}

void Control::on(EventKind kind, Action handler) {
    on(kind, [handler = std::move(handler)](Event&) { handler(); });
}

void Control::onClick(Action handler) {
    on(EventKind::Click, std::move(handler));
}

void Control::onClickWith(std::function<void(const Arguments&)> handler) {
    on(EventKind::Click, [handler = std::move(handler)](Event& event) { handler(event.arguments); });
}

void Control::onRightClick(Action handler) {
    on(EventKind::RightClick, std::move(handler));
}

void Control::onDoubleClick(Action handler) {
    on(EventKind::DoubleClick, std::move(handler));
}

void Control::onMouse(EventKind kind, std::function<void(const MousePress&)> handler) {
    on(kind, [handler = std::move(handler)](Event& event) { handler(event.mouse); });
}

void Control::onMouseDown(std::function<void(const MousePress&)> handler) {
    onMouse(EventKind::MouseDown, std::move(handler));
}

void Control::onMouseUp(std::function<void(const MousePress&)> handler) {
    onMouse(EventKind::MouseUp, std::move(handler));
}

void Control::onMouseMove(std::function<void(const MousePress&)> handler) {
    events_->trackMouse();
    onMouse(EventKind::MouseMove, std::move(handler));
}

// The handler is copied into both, so state that it holds by value is separate for entering and
// leaving.
void Control::onHover(std::function<void(bool)> handler) {
    on(EventKind::MouseEnter, [handler] { handler(true); });
    on(EventKind::MouseLeave, [handler] { handler(false); });
}

void Control::onWheel(std::function<void(int)> handler) {
    on(EventKind::Wheel, [handler = std::move(handler)](Event& event) { handler(event.direction); });
}

void Control::onKey(std::function<bool(const KeyStroke&)> handler) {
    // Once a handler has taken the key, the later ones added here are passed over, so a false from
    // them cannot undo it.
    on(EventKind::KeyPress, [handler = std::move(handler)](Event& event) {
        if (!event.taken)
            event.taken = handler(event.key);
    });
}

void Control::onFocus(Action handler) {
    on(EventKind::GotFocus, std::move(handler));
}

void Control::onLeave(Action handler) {
    on(EventKind::LostFocus, std::move(handler));
}

void Control::onRefresh(Action handler) {
    on(EventKind::Refresh, std::move(handler));
}

void Control::onResize(Action handler) {
    on(EventKind::Resize, std::move(handler));
}

void Control::click(std::vector<Value> arguments) {
    press(EventKind::Click, MouseButton::Left, std::move(arguments));
}

void Control::rightClick() {
    press(EventKind::RightClick, MouseButton::Right, {});
}

// With just a mouse-down handler, `click()` ends in `mouseDown(MouseButton::Left)` and its
// arguments are dropped. With a click handler, the mouse-down handlers do not run.
void Control::press(EventKind kind, MouseButton button, std::vector<Value> arguments) {
    if (handles(kind))
        fire({.kind = kind, .mouse = {button}, .arguments = std::move(arguments)});
    else if (!pressOnly_)
        mouseDown(button);
}

// Unlike `press`, this does not fall back to a mouse-down: with neither a click nor a change
// handler, nothing runs.
void Control::clickOrChange(std::vector<Value> arguments) {
    fire({.kind = handles(EventKind::Click) ? EventKind::Click : EventKind::Change,
          .arguments = std::move(arguments)});
}

void Control::mouseDown(MouseButton button, Held held) {
    fire({EventKind::MouseDown, {button, held}});
}

bool Control::pressKey(const KeyStroke& stroke) {
    return fire({.kind = EventKind::KeyPress, .key = stroke});
}

void Control::dragsValue(std::function<std::optional<DraggedValue>()> value) {
    // As a mouse-down handler this also answers `mouseDown` by code, and a second call adds to the
    // first.
    onMouseDown([this, value = std::move(value)](const MousePress& press) {
        if (press.button != MouseButton::Left)
            return;
        if (std::optional<DraggedValue> dragged = value()) {
            dragged->source = this;
            context().windows.drag().start(*dragged);
            context().windows.dragStarted(*dragged);
        }
    });
}

// Replaces the earlier handler and its tags, where `on` would add one.
void Control::acceptsDrop(std::function<void(const DraggedValue&)> handler, const QString& tags) {
    drop_ = std::move(handler);
    dropTags_ = tags;
}

// With the tags "mn", a value tagged "m" or "n" passes and "x" does not. An empty tag needs its
// own test, because `contains` finds an empty string in any text. Qt also counts the widget as
// disabled while one around it is.
bool Control::takes(const DraggedValue& value) const {
    return drop_ && widget_->isEnabled() && !value.tag.isEmpty() && dropTags_.contains(value.tag);
}

void Control::drop(const DraggedValue& value) {
    if (takes(value))
        drop_(value);
}

bool Control::handles(EventKind kind) const {
    return std::ranges::find(handlers_, kind, &Handler::kind) != handlers_.end();
}

// The handlers share one event, so what one writes to it, such as `taken`, reaches the next. An
// error skips the rest.
bool Control::fire(Event event) {
    // By index, because a handler may add others; those wait for the next event.
    for (std::size_t index = 0, count = handlers_.size(); index < count; ++index) {
        if (handlers_[index].kind == event.kind)
            (*handlers_[index].run)(event);
    }
    return event.taken;
}

bool Control::fireForUser(Event event) {
    bool taken = false;
    if (!handles(event.kind) || !window_->isOpen())
        return taken;
    Guard& guard = context().windows.guard();
    // The event is moved out and the locals are held by reference, so `work` may run just once,
    // before this method returns. If a handler throws, `taken` stays false.
    const auto work = [&] { taken = fire(std::move(event)); };
    if (befallsWindow(event.kind))
        guard.runBeside(work);
    else
        guard.run(work);
    return taken;
}

void Control::guarded(const Action& work) {
    if (window_->isOpen())
        context().windows.guard().run(work);
}

} // namespace nb
