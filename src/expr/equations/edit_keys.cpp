/*
 * Works out the key states in steps that override one another, so their order matters.
 */
#include "expr/equations/edit_keys.h"

namespace nb::expr {

EditKeys keysAfterEdit(const QString& text, const QString& processed, const QString& previous,
                       bool calculates) {
    EditKeys keys;
    const QString trimmed = text.trimmed();
    const qsizetype equals = trimmed.indexOf(u'=');
    // Something must follow the sign: "y=2" assigns, "y=" does not.
    const bool assigns = equals >= 0 && equals < trimmed.size() - 1;
    keys.process = !text.isEmpty() && (assigns || text != processed);
    keys.save = keys.process;
    keys.calculate = calculates;
    if (trimmed != previous.trimmed()) {
        keys.calculate = false;
        keys.save = true;
    }
    keys.clear = !text.isEmpty();
    if (keys.process) {
        // Overrides the save set above, which therefore survives only without process, as when the
        // text was emptied.
        keys.save = keys.calculate;
        keys.hidesIteration = true;
    }
    return keys;
}

} // namespace nb::expr
