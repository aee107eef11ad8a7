/*
 * Turns clicks, right-clicks and script calls on three keys into clearing operations. A click by
 * the user or a script goes through the commands, which are told whether to ask, while the
 * right-clicks clear directly. The first key has four gestures, told apart by button and held key
 * in one handler.
 */
#include "memory/panel/clear_keys.h"

#include "memory/commands.h"
#include "memory/panel/tips.h"

namespace nb::memory {

namespace {

Confirm confirmationOf(Arguments arguments) {
    // Only a first argument equal to true skips the question; no argument or any other value asks.
    // The test for empty must come first, because front() on an empty list is undefined.
    return !arguments.empty() && arguments.front() == Value(true) ? Confirm::Skip : Confirm::Ask;
}

QString displayedOnlyAction(const QString& which) {
    return "Right-Click to clear only " + which + " memory values in the displayed memory set";
}

} // namespace

ClearKeys::ClearKeys(Window& window, Memory& memory) : PanelPart(window, memory) {
    all_.setToolTip(alternatives({"Click to Clear All Memory Values and Renumber Labels",
                                  "Right-click to clear only this memory set",
                                  "Shift-click to clear mem, renumber labels, and reduce cell count to 8",
                                  "Shift-Right-click to clear only all Mem Values"}));
    all_.onMouseDown([this](const MousePress& press) { pressClearAll(press); });
    // Not a click handler, which would run once more when the user lets go of the button.
    all_.addMethod("Click",
                   [this](Arguments arguments) { clearAll(context_, memory_, confirmationOf(arguments)); });

    checked_.setToolTip(
        alternatives({"Click to Clear ALL checked  memory values", displayedOnlyAction("checked")}));
    checked_.onClickWith(
        [this](Arguments arguments) { clearChecked(context_, memory_, confirmationOf(arguments)); });
    // Clears at once and without a question, unlike the click on the same key.
    checked_.onRightClick([this] { clear(memory_, Clearing::CheckedDisplayed); });

    unchecked_.setToolTip(
        alternatives({"Click to Clear ALL unchecked Memory Values", displayedOnlyAction("unchecked")}));
    unchecked_.onClickWith(
        [this](Arguments arguments) { clearUnchecked(context_, memory_, confirmationOf(arguments)); });
    unchecked_.onRightClick([this] { clear(memory_, Clearing::UncheckedDisplayed); });
}

Row ClearKeys::layout() {
    for (Key* key : {&all_, &checked_, &unchecked_})
        makeNarrow(*key);
    return keyRow({all_, checked_, unchecked_});
}

void ClearKeys::pressClearAll(const MousePress& press) {
    // The held key must match exactly, so a press with another key held, or with a third button,
    // fits no branch and does nothing.
    const auto is = [&](MouseButton button, Held held) {
        return press.button == button && press.held == held;
    };

    if (is(MouseButton::Left, Held::None)) {
        clearAll(context_, memory_, Confirm::Ask);
    } else if (is(MouseButton::Right, Held::Shift)) {
        // The one gesture of this key that clears without asking.
        clear(memory_, Clearing::ValuesAndNotes);
    } else if (is(MouseButton::Right, Held::None)) {
        if (!confirmClearing(context_, "Confirm Clear Displayed Memory Set?"))
            return;
        clear(memory_, Clearing::Displayed);
        // Skip keeps the renumbering from taking a backup of its own after the clearing.
        renumberDisplayedLabels(memory_, Backup::Skip);
    } else if (is(MouseButton::Left, Held::Shift)) {
        if (!confirmClearing(context_, "Confirm Clear All Memory and reduce mem cells to 8?"))
            return;
        clear(memory_, Clearing::Everything);
        // Comes after the clearing, so that the labels are numbered for the cells that are left.
        renumberLabels(memory_);
    }
}

} // namespace nb::memory
