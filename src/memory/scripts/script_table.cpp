/*
 * Defines the script table with its initial blank rows, and tests whether one of them is ready for
 * use.
 */
#include "memory/scripts/script_table.h"

#include "platform/tables/store.h"

namespace nb::memory {

namespace {

std::vector<RecordValues> numberedRows() {
    std::vector<RecordValues> rows;
    // Values follow the order of the schema's fields: number, name, text, menu flag. A field added
    // there needs a value here.
    for (int number = 1; number <= scriptCount; ++number)
        rows.push_back({number, QString(), QString(), false});
    return rows;
}

} // namespace

const MemoryScriptSchema scriptTable{"MemScripts", numberedRows};

bool anyScriptDefined(Store& store) {
    // A name or text of blanks alone counts as missing.
    for (Record script : store[scriptTable])
        if (!script[scriptTable.name].trimmed().isEmpty() && !script[scriptTable.text].trimmed().isEmpty())
            return true;
    return false;
}

} // namespace nb::memory
