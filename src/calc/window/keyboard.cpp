#include "calc/window/keyboard.h"

#include "calc/window/keyboard_map.h"
#include "calc/window/main_window.h"

#include <QApplication>
#include <QLineEdit>

namespace nb::calc {
namespace {

bool takesText(const QWidget& widget) {
    const auto* box = qobject_cast<const QLineEdit*>(&widget);
    return box ? !box->isReadOnly() : widget.testAttribute(Qt::WA_InputMethodEnabled);
}

bool isTypingInBox(const QWidget& window) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && window.isAncestorOf(focused) && takesText(*focused);
}

/// Only a click moves the focus into a box. Any other click passes it on to the window itself.
void keepFocusOnWindow(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (window.isAncestorOf(child) && child->focusPolicy() != Qt::NoFocus)
            child->setFocusPolicy(takesText(*child) ? Qt::ClickFocus : Qt::NoFocus);
    }
    window.setFocusPolicy(Qt::ClickFocus);
    window.setFocus();
}

/// These keys share their codes with chords that rewrite the memory without asking.
bool isEasilyMisfired(const KeyStroke& stroke) {
    return (stroke.qtKey == Qt::Key_Up && stroke.code == keycode::up) || stroke.qtKey == Qt::Key_PageUp ||
           stroke.qtKey == Qt::Key_F1;
}

bool takeTypedKey(MainWindow& window, KeyStroke stroke) {
    QWidget& widget = *window.widget();
    if (isTypingInBox(widget)) {
        if (stroke.qtKey == Qt::Key_Escape)
            widget.setFocus();
        return false;
    }
    // Alt belongs to the menu bar and the access keys.
    if (includes(stroke.held, Held::Alt))
        return false;
    if (stroke.qtKey == Qt::Key_multiply)
        stroke.code = 'x';
    if (!isEasilyMisfired(stroke))
        runKeyboardMap(window, stroke);
    return true;
}

} // namespace

void listenToKeyboard(MainWindow& window) {
    window.onOpen([&window] { keepFocusOnWindow(*window.widget()); });
    window.onKey([&window](const KeyStroke& stroke) {
        if (stroke.qtKey != 0)
            return takeTypedKey(window, stroke);
        runKeyboardMap(window, stroke);
        return true;
    });
}

} // namespace nb::calc
