#pragma once

#include "platform/tables/field.h"
#include "platform/tables/schema.h"

namespace nb::tools {

/// The slots of the user's functions: record n is slot n, and there are always 24. The functions
/// window shows them as keys; the function editor and `UDFX` write and read them.
struct UdfSchema : Schema {
    using Schema::Schema;
    NumberField number{*this, "nfn_no"};
    FlagField defined{*this, "ldefined"};
    TextField name{*this, "cf_name", FieldWidth{30}};
    /// The key's caption, centred in seven characters by leading blanks.
    TextField caption{*this, "cabrevname", FieldWidth{7}};
    TextField formula{*this, "cfndef", FieldWidth{70}};
    /// No usable value at x = 0: the key is disabled while the calculator shows zero.
    FlagField failsAtZero{*this, "ldzero"};
    /// Fails for negative x: the key is disabled while the calculator shows a negative value.
    FlagField failsBelowZero{*this, "ldneg"};
    NumberField color{*this, "nbuttcolor"};
    FlagField runsScript{*this, "llnkscript"};
    /// The `nscriptno` of the linked script, which stays the same when scripts are sorted or deleted.
    NumberField script{*this, "nscriptno"};
    FlagField showsPicture{*this, "lusepic"};
    TextField picture{*this, "cfilename"};
    TextField toolTip{*this, "custttext", FieldWidth{128}};
};

inline constexpr int udfSlots = 24;

/// The 24 numbered slots, none defined.
std::vector<RecordValues> emptyUdfSlots();

inline const UdfSchema udfTable{"UDF", emptyUdfSlots};

} // namespace nb::tools
