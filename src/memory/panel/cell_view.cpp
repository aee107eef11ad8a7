/*
 * Builds the controls that show a cell and connects those whose behaviour does not depend on where
 * the view stands. Derived classes supply the function that names the cell and add the actions for
 * storing and the label menu. Label and check mark are refreshed here whenever the memory changes,
 * while the value box gets its look and dragging here but no text.
 */
#include "memory/panel/cell_view.h"

#include "calc/engine/calculator.h"
#include "memory/operations/check_marks.h"
#include "memory/operations/clearing.h"
#include "memory/panel/tips.h"
#include "platform/core/text.h"
#include "platform/ui/theme/theme.h"

#include <QWidget>

namespace nb::memory {

namespace {

constexpr int valueDigits = 19;
constexpr int labelDigits = 12;
constexpr int labelIndent = 5;

/// Only the levels are painted as a dark display; a figure that is not plain yellow is highlighted.
theme::Tones valueTones(const theme::Tones& set) {
    if (set.fore == colors::yellow)
        return {colors::card, colors::text};
    return {colors::selection, colors::accent};
}

/// The greys that labels start with recede, and colours that the user chose are painted as they are.
theme::Tones labelTones(const theme::Tones& set) {
    // Either of the two starting backgrounds counts as plain. Black text on it becomes quiet,
    // while a text colour such as blue stays and only the background is replaced. Any other
    // background leaves both colours alone.
    const bool isPlain =
        set.back == colorFromNumber(newLabelBackground) || set.back == colorFromNumber(resetLabelBackground);
    return isPlain
               ? theme::Tones{colors::readOnlyField, set.fore == colors::black ? colors::quietText : set.fore}
               : set;
}

} // namespace

CellView::CellView(Window& window, Memory& memory, const Names& names, std::function<int()> cell)
    : PanelPart(window, memory),
      valueBox(window, names.valueBox),
      label(window, names.label),
      checkBox(window, names.checkBox),
      toKey(window, names.toKey),
      fromKey(window, names.fromKey),
      cell_(std::move(cell)) {
    makeIconKey(toKey, "arrow-right", "To memory");
    makeIconKey(fromKey, "arrow-left", "From memory");
    setUpValueBox();
    setUpLabel();
    setUpCheckBox();
    followMemory([this] { showLabelAndMark(); });
}

void CellView::onStore(Action store) {
    // Mouse down is used because the action depends on both the button and the held key, which the
    // press carries.
    toKey.onMouseDown([this, store = std::move(store)](const MousePress& press) {
        // Any other held key ends it here, before the cell could be cleared or overwritten.
        if (press.held != Held::None && press.held != Held::Shift)
            return;
        const bool shift = press.held == Held::Shift;
        if (press.button == MouseButton::Right)
            clearCell(memory_, cell(), shift ? LabelAfterClearing::Reset : LabelAfterClearing::Kept);
        if (press.button != MouseButton::Left)
            return;
        // Must come before store, which may read the calculator's value.
        if (shift)
            memory_.calculator().finishEntry(calc::Taping::Silent);
        store();
    });
}

void CellView::opensLabelMenu(int labelNumber) {
    // The cell is looked up when the menu opens, but the label number is fixed, as it belongs to
    // the control and not to the cell.
    const auto open = [this, labelNumber] { callMethod(window_, "MemPopUp", {cell(), labelNumber}); };
    label.onClick(open);
    label.onRightClick(open);
}

void CellView::setUpValueBox() {
    valueBox.setDisplayLook(colors::yellow);
    valueBox.setToning(valueTones);
    valueBox.setWidthInDigits(valueDigits);
    valueBox.refuseFocus();
    valueBox.setTag("m");
    // Text and number travel together, so that a drop on another cell can store the value with its
    // own text.
    valueBox.dragsValue([this] {
        return DraggedValue{.text = memory_.cells()[cell()][cellTable.text], .number = memory_.value(cell())};
    });
}

void CellView::setUpLabel() {
    label.setElided();
    label.setToning(labelTones);
    label.setWidthInDigits(labelDigits);
    label.widget()->setContentsMargins(labelIndent, 0, labelIndent, 0);
    label.widget()->setFixedHeight(theme::controlHeight);
    label.setTag("l");
    label.setToolTip("Right-click to redefine label parameters or use the mouse wheel to scroll memory");
    label.dragsValue([this] { return DraggedValue{.text = label.caption(), .tag = "l"}; });
    scrollsMemory(label);
}

void CellView::setUpCheckBox() {
    checkBox.setToolTip([this] { return checkBoxTip(checkBox.isChecked()); });
    // The mark lives in the cell: a change of the box is written there, and showLabelAndMark sets
    // the box from it.
    checkBox.onChange([this] { setChecked(memory_, cell(), checkBox.isChecked()); });
}

void CellView::showLabelAndMark() {
    // Label, colours and mark all come from this one record. Only trailing blanks are cut from the
    // label, so an indent at its start stays visible.
    const Record shown = memory_.cells()[cell()];
    label.setCaption(trimRight(shown[cellTable.label]));
    label.setColors(colorFromNumber(shown[cellTable.labelBackground]),
                    colorFromNumber(shown[cellTable.labelColour]));
    checkBox.setChecked(shown[cellTable.checked]);
}

} // namespace nb::memory
