#include "platform/ui/internal/control_events.h"

#include "platform/ui/captions.h"
#include "platform/ui/internal/value_drag.h"
#include "platform/ui/internal/window_state.h"
#include "platform/ui/window_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolTip>

#include <limits>

namespace nb {
namespace {

/// Marks the widget of a control, and goes with it. A child costs less to add than a property does.
class OwnerMark : public QObject {
public:
    OwnerMark(QWidget* widget, Control& control) : QObject(widget), control(control) {}
    Control& control;
};

/// Whether the widget itself tells when it has been clicked.
bool reportsOwnClicks(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QTabWidget*>(widget) || qobject_cast<QAbstractItemView*>(widget);
}

/// Where a pointer event happened, in the coordinates of the widget that has it.
QPoint positionOf(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Wheel: return static_cast<const QWheelEvent&>(event).position().toPoint();
    case QEvent::ContextMenu: return static_cast<const QContextMenuEvent&>(event).pos();
    case QEvent::ToolTip: return static_cast<const QHelpEvent&>(event).pos();
    default: return static_cast<const QMouseEvent&>(event).position().toPoint();
    }
}

} // namespace

ControlEvents::ControlEvents(Control& control) : control_(control) {
    QWidget* widget = control.widget();
    new OwnerMark(widget, control);
    widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        watchPart(area->viewport());
}

void ControlEvents::watchPart(QWidget* part) {
    part->installEventFilter(this);
    parts_.emplace_back(part);
}

void ControlEvents::trackMouse() {
    // Qt drops a move without buttons before the filters unless the widget that gets it tracks.
    control_.widget()->setMouseTracking(true);
    for (const QPointer<QWidget>& part : parts_) {
        if (part)
            part->setMouseTracking(true);
    }
}

Control* ControlEvents::controlOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        for (QObject* child : widget->children()) {
            if (const auto* mark = dynamic_cast<const OwnerMark*>(child))
                return &mark->control;
        }
    }
    return nullptr;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    auto& widget = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return pointerEvent(widget, *event);
    default: break;
    }
    if (watched != control_.widget())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return keyPressed(widget, static_cast<QKeyEvent&>(*event));
    case QEvent::ToolTip:
        return !isForAnother(widget, *event) && showToolTip(static_cast<QHelpEvent&>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: focusChanged(static_cast<QFocusEvent&>(*event)); break;
    case QEvent::Enter: control_.fireForUser({EventKind::MouseEnter}); break;
    case QEvent::Leave: control_.fireForUser({EventKind::MouseLeave}); break;
    case QEvent::Resize: control_.fireForUser({EventKind::Resize}); break;
    case QEvent::Polish: nameForAssistiveTools(widget); break;
    default: break;
    }
    return false;
}

void ControlEvents::nameForAssistiveTools(QWidget& widget) const {
    // Named this late because Qt tells the assistive tools of every change of the name, and of a
    // window's controls before it shows there is nothing to tell yet. A caption, a form's label or
    // a spoken name that was given meanwhile stays.
    if (control_.parent() && widget.accessibleName().isEmpty())
        widget.setAccessibleName(control_.name());
}

bool ControlEvents::pointerEvent(QWidget& watched, QEvent& event) {
    // What a viewport ignores comes round a second time, to the scroll area.
    if (delivering_ || qobject_cast<QAbstractScrollArea*>(&watched))
        return false;
    ValueDrag& drag = control_.context().windows.drag();
    if (drag.isActive() && event.type() != QEvent::Wheel && drag.follow(control_, event))
        return true;
    if (!watched.isEnabled() || isForAnother(watched, event))
        return false;

    switch (event.type()) {
    case QEvent::ContextMenu:
        return control_.handles(EventKind::RightClick) || control_.handles(EventKind::MouseDown);
    case QEvent::Wheel: return wheelTurned(static_cast<QWheelEvent&>(event));
    case QEvent::MouseButtonRelease: return mouseReleased(watched, static_cast<QMouseEvent&>(event));
    case QEvent::MouseMove:
        control_.fireForUser({EventKind::MouseMove, toMousePress(static_cast<QMouseEvent&>(event))});
        return false;
    default: return mousePressed(watched, static_cast<QMouseEvent&>(event));
    }
}

bool ControlEvents::isForAnother(QWidget& watched, const QEvent& event) const {
    // Qt hands what a widget leaves to its parent, so an event over a control inside this one comes
    // here too. It belongs to the control that is pointed at; a press held here keeps what follows.
    if (pressed_ != Qt::NoButton)
        return false;
    QWidget* pointedAt = watched.childAt(positionOf(event));
    const Control* over = pointedAt ? controlOf(pointedAt) : nullptr;
    return over && over != &control_;
}

bool ControlEvents::mousePressed(QWidget& watched, QMouseEvent& event) {
    const bool isDouble = event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton &&
                          control_.handles(EventKind::DoubleClick);
    const bool awaitsRelease =
        control_.handles(EventKind::MouseUp) ||
        control_.handles(event.button() == Qt::RightButton ? EventKind::RightClick : EventKind::Click);
    if (!isDouble && !awaitsRelease && !control_.handles(EventKind::MouseDown))
        return false;

    // The widget goes first, so that the handlers see the row or the cursor that the press chose.
    pressed_ = isDouble ? Qt::NoButton : event.button();
    deliver(watched, event);
    const MousePress press = toMousePress(event);
    control_.fireForUser({EventKind::MouseDown, press});
    if (isDouble)
        control_.fireForUser({EventKind::DoubleClick, press});

    // A dialog or menu that a handler opened has swallowed the release.
    auto* button = qobject_cast<QAbstractButton*>(&watched);
    const bool stillHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (button && !awaitsRelease && !button->isCheckable() && !stillHeld)
        button->setDown(false);
    // A key lets go of a press when it loses the focus; a handler that moved the focus elsewhere
    // must not cost the user the click that the press began.
    const bool leftDown = event.button() == Qt::LeftButton && pressed_ == Qt::LeftButton;
    if (button && awaitsRelease && leftDown && stillHeld && !button->isDown() && button->isEnabled())
        button->setDown(true);
    event.accept();
    return true;
}

void ControlEvents::deliver(QWidget& watched, QMouseEvent& event) {
    const QScopedValueRollback delivering(delivering_, true);
    // Sent like this, the event passes the widget's other filters but does not go on to its parents.
    const bool propagates = !watched.testAttribute(Qt::WA_NoMousePropagation);
    watched.setAttribute(Qt::WA_NoMousePropagation);
    QCoreApplication::sendEvent(&watched, &event);
    watched.setAttribute(Qt::WA_NoMousePropagation, !propagates);
}

bool ControlEvents::mouseReleased(QWidget& watched, const QMouseEvent& event) {
    const bool wasPressed = std::exchange(pressed_, Qt::NoButton) == event.button();
    const MousePress press = toMousePress(event);
    if (!wasPressed)
        return false;
    control_.fireForUser({EventKind::MouseUp, press});
    if (!watched.rect().contains(press.position))
        return false;
    if (event.button() == Qt::RightButton)
        control_.fireForUser({EventKind::RightClick, press});
    else if (event.button() == Qt::LeftButton && !reportsOwnClicks(control_.widget()))
        control_.fireForUser({EventKind::Click, press});
    return false;
}

bool ControlEvents::wheelTurned(const QWheelEvent& event) {
    if (!control_.handles(EventKind::Wheel))
        return false;
    forEachNotch(event, wheelAngle_, [this](int direction) {
        control_.fireForUser({.kind = EventKind::Wheel, .direction = direction});
    });
    return true;
}

bool ControlEvents::keyPressed(QWidget& watched, const QKeyEvent& event) {
    const std::optional<KeyStroke> stroke = toKeyStroke(event);
    if (!stroke)
        return false;
    Window& window = control_.window();

    // A key that a widget ignores climbs to its parents; the window is asked only the first time.
    Window::State::KeyInFlight& last = window.state_->keyInFlight;
    const bool isClimbing = last.event == &event && last.qtKey == event.key() && last.receiver &&
                            last.receiver != &watched && watched.isAncestorOf(last.receiver);
    if (!isClimbing && window.fireForUser({.kind = EventKind::KeyPress, .key = *stroke})) {
        last = {};
        return true;
    }
    if (&control_ == &window) {
        last = {};
        return window.pressesDialogKey(*stroke);
    }
    const bool taken = control_.fireForUser({.kind = EventKind::KeyPress, .key = *stroke});
    last = {taken ? nullptr : &event, event.key(), &watched};
    return taken;
}

void ControlEvents::focusChanged(const QFocusEvent& event) {
    // While a menu or another window has the keyboard, the control is still the one in use.
    const bool leavesForAWhile = event.reason() == Qt::PopupFocusReason ||
                                 event.reason() == Qt::MenuBarFocusReason ||
                                 event.reason() == Qt::ActiveWindowFocusReason;
    if (event.lostFocus() && leavesForAWhile)
        return;
    if (std::exchange(focused_, event.gotFocus()) && event.gotFocus() && leavesForAWhile)
        return;
    control_.fireForUser({event.gotFocus() ? EventKind::GotFocus : EventKind::LostFocus});
}

bool ControlEvents::showToolTip(const QHelpEvent& event) {
    QString text;
    control_.guarded([&] { text = control_.toolTip(); });
    if (text.isEmpty())
        return false;
    QWidget* widget = control_.widget();
    QToolTip::showText(event.globalPos(), shownToolTip(text), widget, widget->rect(),
                       std::numeric_limits<int>::max());
    return true;
}

} // namespace nb
