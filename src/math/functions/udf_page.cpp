/*
 * Runs the page of user-defined function keys, whose definitions live in a table of numbered
 * slots. A click runs the slot's script or function, or opens the editor if the slot is empty.
 * Dragging one key onto another swaps their slots; the source's number travels in a window member,
 * which the drag sets and the drop reads. The keys are redrawn from the table after a swap, and
 * the script methods go through the same functions as the mouse.
 */
#include "calc/engine/calculator.h"
#include "calc/scripting/engine_routines.h"
#include "calc/scripting/script_runner.h"
#include "dialogs/dialogs.h"
#include "math/functions/functions_window.h"
#include "math/functions/pages.h"
#include "math/functions/udf_slots.h"
#include "math/functions/udf_table.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QApplication>

namespace nb::math {
namespace {

constexpr int keysPerRow = 4;
constexpr int udfPage = 5;
constexpr const char* udfDragTag = "udf";

Key& udfKey(FunctionsWindow& window, int slot) {
    // Key names are built the same way in fillUdfPage, so slot 7 is "UDF7"; the two must stay
    // alike.
    return window.page(udfPage).control<Key>("UDF" + QString::number(slot));
}

Table& slotTable(FunctionsWindow& window) {
    return window.store()[udfTable];
}

void runScriptOf(FunctionsWindow& window, Record slot) {
    Context& context = window.context();
    Table* scripts = context.store.find("Scripts");
    const double number = slot[udfTable.script];
    // A missing Scripts table is treated like a missing script: both end in the warning below.
    const std::optional<Record> script =
        scripts ? scripts->find(NumberField{"nscriptno"}, number) : std::optional<Record>();
    if (!script) {
        dialogs::warnCounting(context, "Script not Found", "The script no longer exists");
        return;
    }
    calc::runScript(context, (*script)[TextField{"cscript"}]);
}

void runSlot(FunctionsWindow& window, const Value& slotText, bool right) {
    // Scripts may pass the slot as a number or as text. Text that is not a whole number becomes 0,
    // and the table check below decides whether there is such a slot.
    const int number = slotText.isNumber() ? static_cast<int>(slotText.number()) : slotText.text().toInt();
    Table& table = slotTable(window);
    if (!table.has(number))
        return;
    // Makes the slot the table's current record, since applyCurrentUserFunction is not told its
    // number.
    table.goTo(number);
    const Record slot = table[number];
    const bool defined = slot[udfTable.defined];
    // An empty slot ignores a right-click. A left click on it, or a right-click on a defined one,
    // opens the editor; what remains is a left click on a defined slot.
    if (!defined && right)
        return;
    if (!defined || right) {
        window.context().windows.open("createudf", {number});
        return;
    }
    if (slot[udfTable.runsScript])
        return runScriptOf(window, slot);
    calc::applyCurrentUserFunction(window.context(), window.calculator());
}

/// A key is dragged only when Shift alone is held as the left button goes down.
void offerForDragging(FunctionsWindow& window, Key& key, int slot) {
    key.dragsValue([&window, slot]() -> std::optional<DraggedValue> {
        // The modifiers must equal Shift exactly, so Shift with Ctrl starts no drag.
        if (QApplication::keyboardModifiers() != Qt::ShiftModifier)
            return std::nullopt;
        // Remembers the source for swapInto, whose drop handler ignores the dragged value itself.
        window.setMember("nmovedudfbuttno", slot);
        return DraggedValue{.text = QString::number(slot), .number = double(slot), .tag = udfDragTag};
    });
}

void swapInto(FunctionsWindow& window, int target) {
    // Dropping a key on itself changes no slot, because swapSlots returns when both numbers are
    // equal.
    swapSlots(slotTable(window), static_cast<int>(window.member("nmovedudfbuttno").number()), target);
    drawUdfKeys(window);
}

} // namespace

void drawUdfKeys(FunctionsWindow& window) {
    Table& table = slotTable(window);
    const calc::ValueFlags& flags = window.calculator().state().flags;
    // Stops at the first number missing from the table, so later keys keep their former look.
    for (int number = 1; number <= udfSlots && table.has(number); ++number) {
        const Record slot = table[number];
        Key& key = udfKey(window, number);
        const bool defined = slot[udfTable.defined];
        // A picture replaces the caption, and an empty slot has neither. Empty slots are black,
        // picture keys white, and others take the slot's colour.
        const bool picture = defined && slot[udfTable.showsPicture];
        key.setCaption(defined && !picture ? slot[udfTable.caption] : QString());
        key.setIcon(picture ? slot[udfTable.picture] : QString());
        key.setBackColor(!defined  ? QColor(0, 0, 0)
                         : picture ? QColor(255, 255, 255)
                                   : colorFromNumber(static_cast<int>(slot[udfTable.color])));
        key.setEnabled(slotAdmits(slot, flags));
    }
}

void fillUdfPage(FunctionsWindow& window, Page& page) {
    // Added before the handlers that use it. Until a drag or a script sets it, the source of a
    // swap is slot 1.
    window.addValue("nmovedudfbuttno", 1);
    Grid grid;
    for (int number = 1; number <= udfSlots; ++number) {
        Key& key = page.add<Key>("UDF" + QString::number(number));
        key.setTag(QString::number(number));

        key.onClick([&window, number] { runSlot(window, number, false); });
        key.onRightClick([&window, number] { runSlot(window, number, true); });
        // The caption is read when the tip is asked for. A picture is tested separately because
        // picture keys have a blank caption.
        key.setToolTip([&window, &key, number] {
            return slotTip(slotTable(window)[number], !key.caption().trimmed().isEmpty() ||
                                                          slotTable(window)[number][udfTable.showsPicture]);
        });
        offerForDragging(window, key, number);
        key.acceptsDrop([&window, number](const DraggedValue&) { swapInto(window, number); }, udfDragTag);
        // Slots count from 1 and grid cells from 0: slot 6 goes to row 1, column 1.
        grid.add(key, (number - 1) / keysPerRow, (number - 1) % keysPerRow);
    }
    grid.equalColumns().attachTo(page);

    window.addMethod("getudfbuttonlabels", [&window] { drawUdfKeys(window); });
    window.addMethod("doudf(slot, right)",
                     [&window](const Value& slot, bool right) { runSlot(window, slot, right); });
    window.addMethod("showudfhint(key)", [](Object& key) { return key.member("ToolTipText"); });
    window.addMethod("switchudfbuttons(slot)", [&window](int slot) { swapInto(window, slot); });
}

} // namespace nb::math
