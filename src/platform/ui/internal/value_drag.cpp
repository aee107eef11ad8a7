/*
 * Follows a dragged value from `start` through the mouse events given to `follow`. A move only
 * updates the pointer, and a release drops the value on a control that takes it; other events, or
 * a move without the left button, break the drag off. Each way out runs `end`, which forgets the
 * source and restores the pointer.
 */
#include "platform/ui/internal/value_drag.h"

#include "platform/ui/internal/control_events.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QMouseEvent>

namespace nb {

ValueDrag::~ValueDrag() {
    end();
}

// `value.source` must not be null, as it is dereferenced here.
void ValueDrag::start(const DraggedValue& value) {
    end();
    value_ = value;
    source_ = *value.source;
}

bool ValueDrag::follow(Control& receiver, QEvent& event) {
    if (event.type() != QEvent::MouseMove && event.type() != QEvent::MouseButtonRelease) {
        end();
        return false;
    }
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (event.type() == QEvent::MouseMove && !mouse.buttons().testFlag(Qt::LeftButton)) {
        end();
        return false;
    }

    Control* target = targetOf(receiver, mouse);
    const bool isAway = target != value_.source;
    const bool isTaken = isAway && target && target->takes(value_);
    if (event.type() == QEvent::MouseMove) {
        showPointer(isTaken ? Qt::DragCopyCursor : isAway ? Qt::ForbiddenCursor : Qt::ClosedHandCursor);
        return true;
    }
    // The value is copied and the drag ended first, so that whatever the drop runs finds no drag
    // active.
    const DraggedValue dropped = value_;
    end();
    if (isTaken)
        receiver.context().windows.guard().run([&] { target->drop(dropped); });
    // A release over the source itself is not used up.
    return isAway;
}

Control* ValueDrag::targetOf(Control& receiver, const QMouseEvent& event) const {
    // The source holds the mouse, so it also gets the events that happen over other controls.
    const QPoint place = event.globalPosition().toPoint();
    const QWidget* widget = receiver.widget();
    if (&receiver != value_.source || widget->rect().contains(widget->mapFromGlobal(place)))
        return &receiver;
    return ControlEvents::controlOf(QApplication::widgetAt(place));
}

void ValueDrag::showPointer(Qt::CursorShape shape) {
    // Qt stacks override cursors, so one is set and then changed, and a single restore undoes it.
    if (std::exchange(showsPointer_, true))
        QApplication::changeOverrideCursor(shape);
    else
        QApplication::setOverrideCursor(shape);
}

void ValueDrag::end() {
    source_ = {};
    if (std::exchange(showsPointer_, false))
        QApplication::restoreOverrideCursor();
}

} // namespace nb
