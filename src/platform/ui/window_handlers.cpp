#include "platform/desktop/desktop.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/window_state.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/window.h"

namespace nb {

void Window::onOpen(Action handler) {
    on(EventKind::Open, std::move(handler));
}

void Window::onShown(Action handler) {
    on(EventKind::Shown, std::move(handler));
}

void Window::answerForStandIn(std::function<void(const QString& reply)> answer) {
    onShown([this, answer = std::move(answer)] {
        if (StandIn* standIn = context_.prompts.standIn())
            if (const std::optional<QString> reply = standIn->reply())
                answer(*reply);
    });
}

void Window::onCloseRequest(std::function<bool()> mayClose) {
    on(EventKind::CloseRequest,
       [mayClose = std::move(mayClose)](Event& event) { event.taken = event.taken || !mayClose(); });
}

void Window::onClose(Action handler) {
    on(EventKind::Close, std::move(handler));
}

void Window::onActivate(Action handler) {
    on(EventKind::Activate, std::move(handler));
}

void Window::onDeactivate(Action handler) {
    on(EventKind::Deactivate, std::move(handler));
}

void Window::onMove(Action handler) {
    on(EventKind::Move, std::move(handler));
}

void Window::onStateChange(Action handler) {
    on(EventKind::StateChange, std::move(handler));
}

void Window::keep(Connection connection) {
    state_->connections += std::move(connection);
}

void Window::after(int milliseconds, Action action) {
    std::erase_if(state_->delays, [](const auto& delay) { return !delay->isActive(); });
    auto delay = std::make_unique<Timer>(context_.desktop.clock,
                                         [this, action = std::move(action)] { guarded(action); });
    delay->startOnce(Milliseconds(milliseconds));
    state_->delays.push_back(std::move(delay));
}

void Window::describe(ScriptObject& members) {
    Container::describe(members);
    members.addProperty(
        "WindowState", [this] { return state(); }, [this](WindowState state) { setState(state); });
    members.addProperty(
        "AlwaysOnTop", [this] { return isAlwaysOnTop(); }, [this](bool onTop) { setAlwaysOnTop(onTop); });
    members.addProperty(
        "AutoCenter", [this] { return !state_->wantedPosition; },
        [this](bool centered) {
            if (centered)
                center();
        });
    members.addProperty("ActiveControl", [this] {
        Control* control = ControlEvents::controlOf(widget()->focusWidget());
        return control ? Value(ObjectRef(*control)) : Value();
    });
    members.addMethod("Release", [this] { close(); });
    members.addMethod("Show", [this](Arguments) { show(); });
    members.addMethod("Hide", [this] { hide(); });
    describeEvent(members, "Activate", EventKind::Activate);
    describeEvent(members, "Deactivate", EventKind::Deactivate);
    describeEvent(members, "Moved", EventKind::Move);
    describeEvent(members, "Resize", EventKind::Resize);
}

} // namespace nb
