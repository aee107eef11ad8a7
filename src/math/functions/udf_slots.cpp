/*
 * Holds the rules for a single user-defined slot: when its key can act, what its tooltip says, and
 * how two slots trade definitions. It works on records alone and leaves the redrawing of keys to
 * the caller.
 */
#include "math/functions/udf_slots.h"

#include "calc/engine/value_flags.h"
#include "lib/text/phrases.h"
#include "math/functions/udf_table.h"
#include "platform/tables/table.h"

namespace nb::math {

bool slotAdmits(Record slot, const calc::ValueFlags& flags) {
    // Empty slots stay enabled so that a click can define them, and scripts are not judged by the
    // displayed value.
    if (!slot[udfTable.defined] || slot[udfTable.runsScript])
        return true;
    if (slot[udfTable.failsAtZero] && !flags.nonZero)
        return false;
    // At -3, a formula marked as failing below zero is refused; one marked only as failing at zero
    // is admitted.
    return !(slot[udfTable.failsBelowZero] && flags.negative);
}

QString slotTip(Record slot, bool showsSomething) {
    constexpr const char* dragLine =
        "Shift-Click and \"hold\" to drag this button to another UDF button location, "
        "swapping definitions with the other button";
    if (!showsSomething)
        return lib::eitherTip("Click to Define new Function", dragLine);
    const QString custom = slot[udfTable.toolTip].trimmed();
    QString tip;
    // A tooltip of blanks counts as none, and a text is made from the slot's kind and name.
    if (custom.isEmpty()) {
        const QString kind = slot[udfTable.runsScript] ? "script:" : "function:";
        tip = lib::eitherTip("Click to execute " + kind + " \"" + slot[udfTable.name].trimmed() + '"',
                             "Right-click to redefine fn button");
    } else {
        tip = lib::eitherTip(custom, "Right-click to edit or re-define button");
    }
    return lib::eitherTip(tip, dragLine);
}

void swapSlots(Table& slotTable, int first, int second) {
    if (first == second || !slotTable.has(first) || !slotTable.has(second))
        return;
    // The first definition is saved before it is overwritten. After swapping slots 2 and 5, the
    // numbers are written again so that only the definitions have moved.
    const RecordValues firstValues = slotTable[first].values();
    slotTable[first].setValues(slotTable[second].values());
    slotTable[second].setValues(firstValues);
    slotTable[first].set(udfTable.number, first);
    slotTable[second].set(udfTable.number, second);
}

} // namespace nb::math
