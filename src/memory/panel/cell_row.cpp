/*
 * Sets up one position of the panel on top of what CellView provides. The position is fixed, but
 * the cell behind it is looked up through cell() on each use, so the handlers act on the cell that
 * is on show at that moment. One function refreshes number, value and colour, and both the
 * highlight and the memory trigger it.
 */
#include "memory/panel/cell_row.h"

#include "calc/engine/calculator.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "memory/operations/key_functions.h"
#include "memory/operations/transfers.h"
#include "memory/panel/highlight.h"
#include "memory/panel/tips.h"

namespace nb::memory {

namespace {

// Position 1 gives 12 and position 8 gives 19. The number is part of the control's name and is
// also passed on when the label menu opens.
int labelNumberAt(int position) {
    constexpr int beforeFirst = 11;
    return beforeFirst + position;
}

CellView::Names namesAt(int position) {
    const QString digit = QString::number(position);
    return {.valueBox = valueBoxName(position),
            .label = QString("Label%1").arg(labelNumberAt(position)),
            .checkBox = "Check" + digit,
            .toKey = "ttmem" + digit,
            .fromKey = "tfmem" + digit};
}

} // namespace

CellRow::CellRow(Window& window, Memory& memory, Highlight& highlight, int position)
    : CellView(window, memory, namesAt(position),
               [&memory, position] { return memory.displayed().cellAt(position); }),
      number(window, QString("memloc%1").arg(position)),
      position_(position) {
    for (Control* control : std::initializer_list<Control*>{&number, &checkBox, &toKey, &fromKey})
        control->setTag(QString::number(position));

    connectNumber();
    connectValueBox();
    connectKeys();
    opensLabelMenu(labelNumberAt(position));
    label.acceptsDrop(
        [this](const DraggedValue& dropped) {
            callMethod(window_, "UpdateStoredLabel", {cell(), dropped.text.trimmed()});
        },
        "lt");

    const auto showValue = [this, &highlight] {
        number.setCaption(QString::number(cell()));
        valueBox.setText(boxText(memory_, cell()));
        valueBox.setForeColor(highlight.colourOf(cell()));
    };
    // The highlight can change while the memory stays the same, so following the memory alone
    // would leave old colours.
    window.keep(highlight.changed.connect(showValue));
    followMemory(showValue);
}

void CellRow::connectNumber() {
    constexpr int digits = 4;
    number.setWidthInDigits(digits);
    number.setAlignment(Qt::AlignCenter);
    number.setCursor(Qt::PointingHandCursor);
    number.setToolTip([this] {
        return lib::eitherTip("Click to open notes for Memory loc " + quotedNumber(cell()),
                              "Right-click to open the memory procedure entry/edit window ");
    });
    // The notes get only the position, the procedure window the cell and the position. If the
    // panel shows cells from 9 on, position 2 sends 2 to the first, and 10 and 2 to the second.
    number.onClick([this] { callMethod(window_, "ShowMemNotes", {position_}); });
    number.onRightClick([this] { callMethod(window_, "ShowMemProc", {cell(), position_}); });
}

void CellRow::connectValueBox() {
    valueBox.setToolTip([this] { return valueBoxTip(memory_); });
    scrollsMemory(valueBox);
    valueBox.acceptsDrop(
        [this](const DraggedValue& dropped) { storeDropped(memory_, cell(), dropped.number, dropped.text); });
    valueBox.onRightClick([this] {
        if (memory_.calculator().mode() == calc::NumberMode::Decimal)
            callMethod(window_, "Mainmempopup2", {position_});
    });
}

void CellRow::connectKeys() {
    offerActions(
        toKey, [this] { return toCellTip(memory_, cell()); },
        [this] { return offersToCell(memory_, cell()); });
    // The value is read inside the handler, because with Shift the entry is finished just before
    // and the value may differ.
    onStore([this] { storeInCell(memory_, cell(), memory_.calculator().value()); });

    offerActions(
        fromKey, [this] { return fromCellTip(memory_, cell()); },
        [this] { return offersFromCell(memory_, cell()); });
    fromKey.onClick([this] { recallCell(memory_, cell()); });
    // Relies on the function list having an entry for swapCode: the lookup gives null for an
    // unknown code, and the result is dereferenced unchecked.
    fromKey.onRightClick([this] { applyKeyFunction(memory_, *findKeyFunction(swapCode), cell()); });
}

} // namespace nb::memory
