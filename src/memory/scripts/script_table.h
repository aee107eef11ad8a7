#pragma once

#include "platform/tables/field.h"

namespace nb {
class Store;
}

namespace nb::memory {

/// The numbered scripts that compute a new value for a memory cell.
struct MemoryScriptSchema : Schema {
    using Schema::Schema;

    IntField number{*this, "nscriptno"};
    TextField name{*this, "scriptname"};
    MemoField text{*this, "cprocedure"};
    /// The script is offered in the memory menus.
    FlagField shownInMenu{*this, "lshowinmen"};
};

/// How many scripts there are; the last also takes every higher number.
inline constexpr int scriptCount = 100;

extern const MemoryScriptSchema scriptTable;

/// Whether some script has both a name and a text, so that it can be offered.
bool anyScriptDefined(Store& store);

} // namespace nb::memory
