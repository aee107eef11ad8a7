/*
 * Plays the mouse and the keyboard by building Qt events and delivering them straight to the
 * widgets. An action first finds the widget that really takes the input and brings its window
 * forward; if a modal window blocks it, nothing is sent. Mouse remembers what it hovers over, so
 * that moving on sends the old widget its leave event. Widgets are held by QPointer between
 * events, because handlers run at once and may destroy them.
 */
#include "driver/input.h"

#include "platform/core/error.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace nb::driver {
namespace {

// Qt measures the wheel in eighths of a degree, and a usual notch is 15 degrees: 8 * 15 = 120.
constexpr int wheelNotch = 120;
constexpr int markCentre = 8;

/// The part of a control's widget that takes the mouse.
QWidget& surfaceOf(QWidget& widget) {
    const auto* area =
        qobject_cast<QAbstractScrollArea*>(widget.focusProxy() ? widget.focusProxy() : &widget);
    return area ? *area->viewport() : widget;
}

/// The mark of a check box, the current entry of a list or grid, or else the middle.
QPoint aimAt(const QWidget& widget) {
    // This matches when the widget is the viewport of a list, whose parent is the list itself.
    // visualRect is in viewport coordinates, so the point needs no mapping.
    if (const auto* list = qobject_cast<const QAbstractItemView*>(widget.parentWidget());
        list && list->currentIndex().isValid())
        return list->visualRect(list->currentIndex()).center();
    const bool hasMark =
        qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
    return hasMark ? QPoint(markCentre, widget.height() / 2) : widget.rect().center();
}

// A handler may destroy the widget between one event and the next.
void send(const QPointer<QWidget>& widget, QEvent& event) {
    if (!widget)
        return;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

void sendMouse(const QPointer<QWidget>& widget, QEvent::Type type, const Click& how, QPoint shift = {}) {
    if (!widget)
        return;
    const QPoint position = aimAt(*widget) + shift;
    // Qt names no changed button for a move, and no longer counts a released button as held. A
    // right press has right in both, its release has right only as the changed one.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : how.button;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : how.button;
    QMouseEvent event(type, position, widget->mapToGlobal(position), changed, held, how.modifiers);
    send(widget, event);
}

/// A key with the text that it types on a US keyboard.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

Stroke characterStroke(QChar character, Qt::KeyboardModifiers modifiers) {
    const QString plain = "1234567890-=[]\\;',./`";
    const QString shifted = "!@#$%^&*()_+{}|:\"<>?~";
    // Both strings pair up by position, so Shift with "1" gives "!" and with "[" gives "{". What
    // is not in them, such as a letter, is put in upper case.
    if (modifiers & Qt::ShiftModifier) {
        const qsizetype position = plain.indexOf(character);
        character = position < 0 ? character.toUpper() : shifted[position];
    }
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    // Ctrl with a letter types a control code: for C, 67 - 64 = 3.
    const bool isControlCode =
        (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Underscore;
    return {key, modifiers, isControlCode ? QChar(key - Qt::Key_At) : character};
}

Stroke strokeNamed(const QString& name) {
    // A single character is taken as it stands, since QKeySequence would lose its case.
    if (name.size() == 1)
        return characterStroke(name[0], {});
    const QKeyCombination named = QKeySequence(name)[0];
    const Qt::Key key = named.key();
    if (name.isEmpty() || key == Qt::Key_unknown)
        throw Error(QString("There is no key \"%1\".").arg(name));
    // Below Key_Escape, Qt's key codes are the characters themselves. "Shift+A" arrives as A, is
    // lowered to "a", and becomes "A" again through the modifier.
    if (key < Qt::Key_Escape)
        return characterStroke(QChar(key).toLower(), named.keyboardModifiers());

    const QHash<Qt::Key, QString> controlTexts{{Qt::Key_Return, "\r"},    {Qt::Key_Enter, "\r"},
                                               {Qt::Key_Tab, "\t"},       {Qt::Key_Escape, "\x1b"},
                                               {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}};
    return {key, named.keyboardModifiers(), controlTexts.value(key)};
}

} // namespace

void Mouse::moveTo(QWidget& widget) {
    if (hovered_ != &widget) {
        QEvent leave(QEvent::Leave);
        send(hovered_, leave);
    }
    hovered_ = &widget;
    const QPoint position = aimAt(widget);
    QEnterEvent enter(position, position, widget.mapToGlobal(position));
    send(hovered_, enter);
    sendMouse(hovered_, QEvent::MouseMove, {Qt::NoButton});
}

void Mouse::click(QWidget& widget, const Click& how) {
    QWidget* aimed = &surfaceOf(widget);
    QPoint shift;
    // A page is clicked on its tab.
    if (auto* pages = qobject_cast<QTabWidget*>(widget.parentWidget() ? widget.parentWidget()->parentWidget()
                                                                      : nullptr);
        pages && pages->indexOf(&widget) >= 0) {
        aimed = pages->tabBar();
        shift = pages->tabBar()->tabRect(pages->indexOf(&widget)).center() - aimAt(*aimed);
    }
    const QPointer surface = aimed;
    // activate may run handlers that destroy the surface, so it must be called before the surface
    // is checked.
    if (!activate(widget) || !surface)
        return;
    moveTo(*surface);
    sendMouse(surface, QEvent::MouseButtonPress, how, shift);
    sendMouse(surface, QEvent::MouseButtonRelease, how, shift);
    // In Qt the double click event stands in for the second press, and so comes after a whole
    // first click.
    if (how.isDouble) {
        sendMouse(surface, QEvent::MouseButtonDblClick, how, shift);
        sendMouse(surface, QEvent::MouseButtonRelease, how, shift);
    }
}

void Mouse::turnWheel(QWidget& widget, int notches) {
    const QPointer surface = &surfaceOf(widget);
    if (!activate(widget) || !surface)
        return;
    const QPoint position = aimAt(*surface);
    QWheelEvent event(position, surface->mapToGlobal(position), {}, {0, notches * wheelNotch}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    moveTo(*surface);
    send(surface, event);
}

void Mouse::drag(QWidget& source, QWidget& target) {
    const QPointer from = &surfaceOf(source);
    const QPointer to = &surfaceOf(target);
    if (!activate(source) || !from)
        return;
    moveTo(*from);
    sendMouse(from, QEvent::MouseButtonPress, {});
    // Qt's views begin a drag only once the pointer has gone the start distance with the button
    // held. Twice that distance passes it before the pointer reaches the target.
    sendMouse(from, QEvent::MouseMove, {}, {2 * QApplication::startDragDistance(), 0});
    sendMouse(to, QEvent::MouseMove, {});
    sendMouse(to, QEvent::MouseButtonRelease, {});
}

void pressKey(QWidget& window, const QString& keyName) {
    const Stroke stroke = strokeNamed(keyName);
    // An open popup takes the key first. It must be looked for before activate, which would close
    // it.
    QWidget* target = QApplication::activePopupWidget();
    if (!target && activate(window))
        target = window.focusWidget() ? window.focusWidget() : &window;
    if (target)
        QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
}

bool activate(QWidget& widget) {
    closePopups();
    QWidget* window = widget.window();
    const QWidget* modal = QApplication::activeModalWidget();
    // A window whose direct parent is the modal one still takes input.
    if (modal && modal != window && window->parentWidget() != modal)
        return false;
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    return true;
}

void closePopups() {
    // Popups can be nested, such as a submenu in its menu, so closing goes on until none is
    // active.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace nb::driver
