#pragma once

#include "platform/tables/field.h"

namespace nb::expr {

/// The user's general scripts, in the order of their list. `nscriptno` is given once and never
/// changes, so that links to a script survive sorting and deleting.
struct ScriptSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cscriptnam", FieldWidth{36}};
    MemoField text{*this, "cscript"};
    /// The text as it was when the script was last selected, to go back to.
    MemoField revertCopy{*this, "prevscript"};
    IntField number{*this, "nscriptno"};
};
inline const ScriptSchema scriptTable{"Scripts"};

} // namespace nb::expr
