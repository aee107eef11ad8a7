/*
 * Lets the user choose a number of cells and apply it with a second key. The chosen number is only
 * a wish until that key is clicked. Box and memory changes both update whether the key is enabled.
 */
#include "memory/panel/count_keys.h"

#include "memory/operations/arranging.h"
#include "memory/panel/tips.h"

namespace nb::memory {

CountKeys::CountKeys(Window& window, Memory& memory)
    : PanelPart(window, memory), wanted_(window, "MemCellCount", setSize, largestRequestedCount, "99999") {
    // Set once here and again on a right-click; when the memory's count changes otherwise, the
    // number in the box stays.
    wanted_.setNumber(memory.count());
    wanted_.onRightClick([this] { wanted_.setNumber(memory_.count()); });
    setTipOnceEntered(wanted_,
                      R"(Click to enter desired memory value and then press "set")" + QString(tipSeparator) +
                          "Right-click to set value to current memory cell count",
                      [this] { return spinnerTip(); });

    set_.setToolTip([this] { return setKeyTip(); });
    set_.onClick([this] { setCellCount(memory_, wanted_.integer()); });

    const auto enableSetKey = [this] { set_.setEnabled(asksForChange()); };
    wanted_.onAnyChange(enableSetKey);
    followMemory(enableSetKey);
}

Row CountKeys::layout() {
    constexpr int spinnerWidth = 72;
    wanted_.setFixedWidth(spinnerWidth);
    makeNarrow(set_);
    return keyRow({wanted_, set_});
}

bool CountKeys::asksForChange() const {
    // With 24 cells and a set size of 8, 16 and 32 ask for a change, but 24 is already there and 5
    // is too small.
    return wanted_.integer() != memory_.count() && wanted_.integer() >= setSize;
}

QString CountKeys::spinnerTip() const {
    if (wanted_.integer() == memory_.count())
        return "Enter desired value";
    return "Right-click to set value to " + quotedNumber(memory_.count());
}

QString CountKeys::setKeyTip() const {
    if (!asksForChange())
        return {};
    // Equal counts were ruled out above, so anything not smaller is an increase: from 24, 16 gives
    // "Reduce" and 32 "Increase".
    return QString(wanted_.integer() < memory_.count() ? "Reduce" : "Increase") +
           " number of memory cells from " + quotedNumber(memory_.count()) + " to " +
           quotedNumber(wanted_.integer());
}

} // namespace nb::memory
