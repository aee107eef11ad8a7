/*
 * Shows the selected cell in a row of its own, whether or not the rows above display it. The list
 * and the wheel pass a new choice to the memory, and the memory's change signal then updates the
 * value and the list. A flag stops that update of the list from being taken for another choice by
 * the user. Drops and keys work on whichever cell is selected when they are used.
 */
#include "memory/panel/selector.h"

#include "memory/memory.h"
#include "memory/operations/transfers.h"
#include "memory/panel/highlight.h"
#include "memory/panel/tips.h"
#include "platform/ui/theme/theme.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <utility>

namespace nb::memory {

// The base class gets a function instead of a fixed number, so that cell() follows the selection.
Selector::Selector(Window& window, Memory& memory, Highlight& highlight)
    : CellView(window, memory, {"Text15", "FloatMemLabel", "Check10", "Command55", "Command56"},
               [&memory] { return memory.selected(); }),
      caption(window, "MCLabel", "Mem Cell"),
      list(window, "Combo3") {
    constexpr int labelNumberInMenu = 19;
    opensLabelMenu(labelNumberInMenu);
    caption.setQuiet();
    caption.widget()->setContentsMargins(0, theme::keySpacing, 0, 0);
    connectList();
    connectDrops();
    connectKeys();

    // Runs for two signals: the end of a highlight changes only the colour, without any change of
    // the memory, and a change of the memory can alter both text and colour.
    const auto showValue = [this, &highlight] {
        valueBox.setText(selectorText(memory_));
        valueBox.setForeColor(highlight.selectorColour());
    };
    window.keep(highlight.changed.connect(showValue));
    followMemory(showValue);
    followMemory([this] { showChoice(); });
}

void Selector::connectList() {
    list.setSource({.count = [this] { return memory_.count(); },
                    .text = [](int cell) { return QString::number(cell); }});
    list.setToolTip("Use mouse wheel to scroll mem loc up or down");
    list.onAnyChange([this] {
        if (!isShowingChoice_)
            memory_.select(list.index());
    });

    const auto step = [this](int direction) {
        memory_.select(stepRound(cell(), direction, memory_.count()));
    };
    list.onWheel(step);
    valueBox.onWheel(step);
    valueBox.setToolTip("Use mouse wheel to scroll this memory location");
}

void Selector::connectDrops() {
    valueBox.acceptsDrop([this](const DraggedValue& dropped) {
        memory_.change(Backup::Skip, [&] {
            setValue(memory_.cells()[cell()], dropped.number, dropped.text);
            memory_.highlight(cell());
        });
    });
    label.acceptsDrop(
        [this](const DraggedValue& dropped) {
            // Takes only the text of what is dropped; its number plays no part in a label.
            memory_.change(Backup::Skip,
                           [&] { memory_.cells()[cell()].set(cellTable.label, dropped.text.trimmed()); });
        },
        "lt");
}

void Selector::connectKeys() {
    // The pictures stand for these captions.
    toKey.addValue("Caption", ">");
    fromKey.addValue("Caption", "<");

    offerActions(
        toKey, [this] { return toSelectedTip(memory_); }, [this] { return offersToSelected(memory_); });
    onStore([this] { storeInSelected(memory_); });
    window_.addMethod("Command55Click", [this](Arguments) { storeInSelected(memory_); });

    offerActions(
        fromKey, [this] { return fromSelectedTip(memory_); }, [this] { return offersFromSelected(memory_); });
    fromKey.onClick([this] { recallSelected(memory_); });
    fromKey.onRightClick([this] { swapWithSelected(memory_); });
}

void Selector::showChoice() {
    // The flag is reset when the function is left in any way, an exception included. Were it to
    // stay set, later choices in the list would be ignored.
    const QScopedValueRollback showing(isShowingChoice_, true);
    // Exchange stores the new count and returns the old one, so the list is filled again only when
    // the number of cells has changed. This comes before the index is set, because a newly added
    // cell has no entry until then.
    if (std::exchange(listedCount_, memory_.count()) != memory_.count())
        list.requery();
    if (list.index() != cell())
        list.setIndex(cell());
}

} // namespace nb::memory
