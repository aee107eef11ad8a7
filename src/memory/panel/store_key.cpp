/*
 * Turns mouse presses, real ones or ones forwarded through the scripted "MouseDown" method, into a
 * single decision in press: store the active value or clear the first filled cell. A successful
 * store comes back through the memory's acknowledged signal and turns the key yellow, and the next
 * highlight change takes the colour away.
 */
#include "memory/panel/store_key.h"

#include "calc/engine/calculator.h"
#include "memory/operations/clearing.h"
#include "memory/operations/transfers.h"
#include "memory/panel/highlight.h"
#include "memory/panel/tips.h"

namespace nb::memory {

StoreKey::StoreKey(Window& window, Memory& memory, Highlight& highlight)
    : PanelPart(window, memory), highlight_(highlight) {
    offerActions(
        key, [this] { return storeKeyTip(memory_); }, [this] { return offersStore(memory_); });

    // The real right button clears whatever is held; a press that another window forwards must be plain.
    key.onMouseDown([this](const MousePress& real) {
        press(real.button, real.button == MouseButton::Right ? Held::None : real.held);
    });
    key.addMethod("MouseDown(button, shift)",
                  [this](std::optional<MouseButton> button, std::optional<Held> held, Arguments) {
                      // A script may leave out either argument; the press then counts as a plain
                      // left click.
                      press(button.value_or(MouseButton::Left), held.value_or(Held::None));
                  });
    key.addMethod("MouseEnter", [this](Arguments) { return key.toolTip(); });

    window.keep(highlight.changed.connect([this] { key.setBackColor({}); }));
    window.keep(memory.acknowledged.connect([this](Feedback feedback) {
        if (feedback == Feedback::Stored)
            key.setBackColor(colors::yellow);
    }));
}

void StoreKey::press(MouseButton button, Held held) {
    const bool isLeft = button == MouseButton::Left && (held == Held::None || held == Held::Shift);
    const bool isRight = button == MouseButton::Right && held == Held::None;

    // A left press stores only a value other than 0; with 0 active it falls through to clearing,
    // as a right press does. Shift ends the entry first, so that the store works on the finished
    // value.
    if (isLeft && memory_.calculator().value() != 0) {
        if (held == Held::Shift)
            memory_.calculator().finishEntry();
        storeActiveValue(memory_);
    } else if ((isLeft || isRight) && clearFirstFilled(memory_)) {
        // Reached only if a cell was really cleared.
        highlight_.includeSelector();
    }
}

} // namespace nb::memory
