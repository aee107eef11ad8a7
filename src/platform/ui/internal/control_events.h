#pragma once

#include "platform/ui/events.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QHelpEvent;
class QWheelEvent;

namespace nb {

/// Turns what happens to a control's widget into the control's events.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(Control& control);

    /// Takes mouse events from this part of the widget too.
    void watchPart(QWidget* part);
    /// Reports the pointer moving with no button held, over the widget and its watched parts.
    void trackMouse();
    /// The control that a widget is, or is a part of; null outside any.
    static Control* controlOf(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameForAssistiveTools(QWidget& widget) const;
    bool pointerEvent(QWidget& watched, QEvent& event);
    /// Whether a pointer event that reached the widget is over another control that lies inside it.
    bool isForAnother(QWidget& watched, const QEvent& event) const;
    bool mousePressed(QWidget& watched, QMouseEvent& event);
    void deliver(QWidget& watched, QMouseEvent& event);
    bool mouseReleased(QWidget& watched, const QMouseEvent& event);
    bool wheelTurned(const QWheelEvent& event);
    bool keyPressed(QWidget& watched, const QKeyEvent& event);
    void focusChanged(const QFocusEvent& event);
    bool showToolTip(const QHelpEvent& event);

    Control& control_;
    std::vector<QPointer<QWidget>> parts_;
    Qt::MouseButton pressed_ = Qt::NoButton;
    int wheelAngle_ = 0;
    bool focused_ = false;
    bool delivering_ = false;
};

} // namespace nb
