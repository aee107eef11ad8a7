#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace nb::driver {

/// How a widget is clicked.
struct Click {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    bool isDouble = false;
};

/// Sends the events of a real mouse. As for a user, nothing reaches a window behind a modal one.
class Mouse {
public:
    /// Leaves the widget that the pointer was on and enters this one.
    void moveTo(QWidget& widget);
    void click(QWidget& widget, const Click& how);
    void turnWheel(QWidget& widget, int notches);
    void drag(QWidget& source, QWidget& target);

private:
    QPointer<QWidget> hovered_;
};

/// Presses and releases a key in a window. It is named as Qt names it: "Up", "Ctrl+L", "Num+*", "7".
void pressKey(QWidget& window, const QString& keyName);

/// Makes a widget's window the active one, and tells whether it can take input.
bool activate(QWidget& widget);

/// Closes any menu that has dropped down.
void closePopups();

} // namespace nb::driver
