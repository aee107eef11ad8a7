/*
 * Gives three keys the same pattern: a click and a right-click run one action with a different
 * reach. The memory's changes then decide which keys are enabled.
 */
#include "memory/panel/check_keys.h"

#include "memory/memory.h"
#include "memory/operations/check_marks.h"

namespace nb::memory {

namespace {

void connectKey(Key& key, const QString& click, const QString& rightClick,
                const std::function<void(Reach)>& act) {
    makeSquare(key);
    key.setToolTip("Click to " + click + " memory locations\r -- OR --\rRight-click to " + rightClick +
                   " memory locations in only this memory set");
    // Each handler keeps its own copy of the action, since the parameter is gone once the key is
    // set up.
    key.onClick([act] { act(Reach::Whole); });
    key.onRightClick([act] { act(Reach::Displayed); });
}

} // namespace

CheckKeys::CheckKeys(Window& window, Memory& memory) : PanelPart(window, memory) {
    connectKey(check_, "check all non-zero", "check non-zero",
               [&memory](Reach reach) { checkOnly(memory, reach, memory.cellsOf(Domain::NonZero)); });
    connectKey(uncheck_, "un-check all ", "uncheck", [&memory](Reach reach) { uncheck(memory, reach); });
    connectKey(invert_, " invert all checked ", "invert checked",
               [&memory](Reach reach) { invertChecks(memory, reach); });

    followMemory([this] {
        const int checked = memory_.cells().checkedCount();
        check_.setEnabled(checked < memory_.count());
        uncheck_.setEnabled(checked > 0);
    });
}

Row CheckKeys::layout() {
    return keyRow({check_, uncheck_, invert_});
}

} // namespace nb::memory
