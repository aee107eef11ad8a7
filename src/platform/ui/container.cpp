/*
 * Keeps the controls inside a container in two lists: `controls_` has every one that names it as
 * parent, `owned_` those that die with it. Controls enter and leave `controls_` in their own
 * constructor and destructor, so the list must outlive them or they must be told that it is gone.
 * Lookup, refresh and the revoking of references walk that list.
 */
#include "platform/ui/container.h"

#include "platform/core/error.h"

#include <QWidget>

namespace nb {

Container::Container(Container& parent, const QString& name, QWidget* widget)
    : Control(parent, name, widget) {}

Container::Container(Window& self, QWidget* widget) : Control(self, widget) {}

Container::~Container() {
    destroyOwnedControls();
    // Controls owned elsewhere may live on; with a null parent their destructor leaves this list
    // alone.
    for (Control* control : controls_)
        control->parent_ = nullptr;
}

Control* Container::findControl(const QString& name) {
    ensureBuilt();
    const auto found = std::ranges::find_if(controls_, [&name](const Control* control) {
        return control->name().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == controls_.end() ? nullptr : *found;
}

void Container::refresh() {
    Control::refresh();
    // By index, because a refresh may add controls.
    for (std::size_t index = 0; index < controls_.size(); ++index)
        controls_[index]->refresh();
}

void Container::describe(ScriptObject& members) {
    Control::describe(members);
    members.addProperty("ControlCount", [this] { return controls_.size(); });
    members.addMethod("Controls(position)", [this](int position) -> Control& {
        if (position < 1 || position > std::ssize(controls_))
            throwMissing(QString::number(position));
        return *controls_[position - 1];
    });
}

void Container::throwMissing(const QString& name) const {
    throw Error(QString("'%1' has no control '%2'.").arg(this->name(), name), name);
}

void Container::destroyOwnedControls() {
    // What the widget says about losing its parts would reach a control that is half gone.
    if (widget())
        widget()->blockSignals(true);
    // The last one made goes first, and each erases itself from `controls_` while that vector
    // still exists.
    while (!owned_.empty())
        owned_.pop_back();
}

void Container::revokeAllReferences() {
    revokeReferences();
    for (Control* control : controls_) {
        // Only a container has others inside, so the cast decides whether to go a level deeper.
        if (auto* container = dynamic_cast<Container*>(control))
            container->revokeAllReferences();
        else
            control->revokeReferences();
    }
}

} // namespace nb
