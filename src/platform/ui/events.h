#pragma once

#include "platform/core/value.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace nb {

class Control;

/// A handler without arguments.
using Action = std::function<void()>;

/// The mouse buttons, numbered as scripts number them.
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

/// The modifier keys that are held, numbered as scripts number them.
enum class Held { None = 0, Shift, Ctrl, ShiftCtrl, Alt, ShiftAlt, CtrlAlt, ShiftCtrlAlt };

/// Whether `key` is among the held keys.
constexpr bool includes(Held held, Held key) {
    return (static_cast<int>(held) & static_cast<int>(key)) != 0;
}

/// A mouse button going down or up, or the pointer moving, inside a control.
struct MousePress {
    MouseButton button = MouseButton::Left;
    Held held = Held::None;
    QPoint position = {};
};

/// A typed key. A character gives its code in Unicode, Ctrl with a letter gives 1 to 26.
struct KeyStroke {
    int code = 0;
    Held held = Held::None;
    int qtKey = 0; ///< Tells apart keys that share a code; 0 when a script sent the stroke.
};

/// The codes of the keys that type no character.
namespace keycode {
constexpr int home = 1, ctrlRight = 2, pageDown = 3, right = 4, up = 5, end = 6, del = 7;
constexpr int tab = 9, ctrlEnter = 10, enter = 13, shiftTab = 15, pageUp = 18, left = 19;
constexpr int insert = 22, ctrlEnd = 23, down = 24, ctrlLeft = 26, escape = 27, f1 = 28;
constexpr int ctrlHome = 29, ctrlPageDown = 30, ctrlPageUp = 31, space = 32, backspace = 127;
constexpr int ctrlUp = 141, ctrlDown = 145;
} // namespace keycode

/// The stroke of a key event, or nothing for a key without a code, such as Shift alone.
std::optional<KeyStroke> toKeyStroke(const QKeyEvent& event);
/// The button, held keys and position of a mouse event.
MousePress toMousePress(const QMouseEvent& event);
/// Adds a turn of the wheel to `angle` and calls `notch` with 1 or -1 for each whole notch in it.
/// A touch pad sends many small turns for one notch.
void forEachNotch(const QWheelEvent& event, int& angle, const std::function<void(int)>& notch);

/// What travels when one box is dragged onto another.
struct DraggedValue {
    QString text = {};
    double number = 0;
    QString tag = "m";         ///< A target takes only the tags that it names.
    Control* source = nullptr; ///< Filled in when the drag starts.
};

/// What can happen to a control or a window.
enum class EventKind {
    Click,
    RightClick,
    DoubleClick,
    MouseDown,
    MouseUp,
    MouseMove,
    MouseEnter,
    MouseLeave,
    Wheel,
    KeyPress,
    GotFocus,
    LostFocus,
    Change,
    ChangeByCode,
    Commit,
    Step,
    Tick,
    Refresh,
    Open,
    Shown,
    CloseRequest,
    Close,
    Activate,
    Deactivate,
    Move,
    Resize,
    StateChange,
};

/// Whether the event merely befalls a window, as the pointer passing, the focus coming or going, a move
/// or a resize do, rather than being asked of it by a user, a script or a timer.
bool befallsWindow(EventKind kind);

/// One happening with its details; which of them are filled depends on the kind.
struct Event {
    EventKind kind;
    MousePress mouse = {};
    KeyStroke key = {};
    int direction = 0;                 ///< Of the wheel or an arrow: 1 up, -1 down.
    std::vector<Value> arguments = {}; ///< What code or a script passed to `Click`.
    bool taken = false;                ///< Set by a handler to keep the default from happening.
};

} // namespace nb
