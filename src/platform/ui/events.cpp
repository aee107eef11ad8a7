/*
 * Turns Qt's key, mouse and wheel events into the codes and numbers that controls and scripts work
 * with. A key event first has its modifiers folded into one `Held` value, and that value then
 * decides which code the key gets. Mouse events share the same folding, while wheel turns are
 * gathered in a counter that the caller keeps between events. Nothing here holds state of its own.
 */
#include "platform/ui/events.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace nb {
namespace {

// Where Ctrl makes no difference, both codes are the same.
struct SpecialKey {
    int qtKey;
    int plain;
    int withCtrl;
};

// Both Enter keys give the same codes, so only `KeyStroke::qtKey` tells them apart.
constexpr SpecialKey specialKeys[] = {
    {Qt::Key_Home, keycode::home, keycode::ctrlHome},
    {Qt::Key_End, keycode::end, keycode::ctrlEnd},
    {Qt::Key_PageUp, keycode::pageUp, keycode::ctrlPageUp},
    {Qt::Key_PageDown, keycode::pageDown, keycode::ctrlPageDown},
    {Qt::Key_Left, keycode::left, keycode::ctrlLeft},
    {Qt::Key_Right, keycode::right, keycode::ctrlRight},
    {Qt::Key_Up, keycode::up, keycode::ctrlUp},
    {Qt::Key_Down, keycode::down, keycode::ctrlDown},
    {Qt::Key_Return, keycode::enter, keycode::ctrlEnter},
    {Qt::Key_Enter, keycode::enter, keycode::ctrlEnter},
    {Qt::Key_Delete, keycode::del, keycode::del},
    {Qt::Key_Insert, keycode::insert, keycode::insert},
    {Qt::Key_Tab, keycode::tab, keycode::tab},
    {Qt::Key_Backtab, keycode::shiftTab, keycode::shiftTab},
    {Qt::Key_Escape, keycode::escape, keycode::escape},
    {Qt::Key_Backspace, keycode::backspace, keycode::backspace},
    {Qt::Key_F1, keycode::f1, keycode::f1},
};

// Shift is 1, Ctrl 2 and Alt 4, so the sum of the bits names the combination: Shift with Alt gives
// 5, which is `ShiftAlt`.
Held heldKeys(Qt::KeyboardModifiers modifiers) {
    const auto bit = [modifiers](Qt::KeyboardModifier modifier, Held key) {
        return modifiers.testFlag(modifier) ? static_cast<int>(key) : 0;
    };
    return static_cast<Held>(bit(Qt::ShiftModifier, Held::Shift) | bit(Qt::ControlModifier, Held::Ctrl) |
                             bit(Qt::AltModifier, Held::Alt));
}

std::optional<int> codeOf(const QKeyEvent& event, Held held) {
    const int key = event.key();
    const bool ctrl = includes(held, Held::Ctrl);
    // The table would give a Tab that arrives with Shift the plain code 9, so this test has to
    // come first.
    if (key == Qt::Key_Tab && includes(held, Held::Shift))
        return keycode::shiftTab;
    for (const SpecialKey& special : specialKeys) {
        if (special.qtKey == key)
            return ctrl ? special.withCtrl : special.plain;
    }
    // Ctrl+A gives 1 and Ctrl+Z 26; the range runs on through the brackets, so Ctrl+[ gives 27,
    // the code of Escape.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_BracketRight)
        return key - Qt::Key_A + 1;
    if (!event.text().isEmpty() && event.text().front().isPrint())
        return event.text().front().unicode();
    // Between these bounds Qt's key numbers equal the Latin-1 codes; Shift or Ctrl alone lies far
    // above them and gives nothing.
    if (key < Qt::Key_Space || key > Qt::Key_ydiaeresis)
        return std::nullopt;
    // Qt names a letter key by its capital, and gives no text for some chords.
    return includes(held, Held::Shift) ? key : QChar(key).toLower().unicode();
}

} // namespace

std::optional<KeyStroke> toKeyStroke(const QKeyEvent& event) {
    const Held held = heldKeys(event.modifiers());
    const std::optional<int> code = codeOf(event, held);
    if (!code)
        return std::nullopt;
    // The numeric pad's "*" is a multiplication sign, which tells it apart from Shift+8.
    const bool isPadStar = event.key() == Qt::Key_Asterisk && event.modifiers().testFlag(Qt::KeypadModifier);
    return KeyStroke{*code, held, isPadStar ? Qt::Key_multiply : event.key()};
}

// During a move no single button is the cause, so the held ones are reported, added up: left and
// right together give 3.
MousePress toMousePress(const QMouseEvent& event) {
    // Qt numbers the three buttons as scripts do.
    const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? event.buttons() : event.button();
    return {static_cast<MouseButton>(buttons.toInt()), heldKeys(event.modifiers()),
            event.position().toPoint()};
}

void forEachNotch(const QWheelEvent& event, int& angle, const std::function<void(int)>& notch) {
    angle += event.angleDelta().y();
    // With 100 left over, a turn of 50 makes 150: one notch of 120 is called and 30 stays for the
    // next event. Turning back first uses up what is left.
    while (std::abs(angle) >= QWheelEvent::DefaultDeltasPerStep) {
        const int direction = angle > 0 ? 1 : -1;
        angle -= direction * QWheelEvent::DefaultDeltasPerStep;
        notch(direction);
    }
}

bool befallsWindow(EventKind kind) {
    switch (kind) {
    case EventKind::MouseEnter:
    case EventKind::MouseLeave:
    case EventKind::MouseMove:
    case EventKind::GotFocus:
    case EventKind::LostFocus:
    case EventKind::Shown:
    case EventKind::Activate:
    case EventKind::Deactivate:
    case EventKind::Move:
    case EventKind::Resize:
    case EventKind::StateChange: return true;
    // A new kind of event counts as asked for unless it is listed above.
    default: return false;
    }
}

} // namespace nb
