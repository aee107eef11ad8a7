#pragma once

#include "platform/tables/field.h"

namespace nb::expr {

/// The 24 slots of the user's own functions; record n is slot n.
struct UdfSchema : Schema {
    UdfSchema();
    IntField slot{*this, "nfn_no"};
    FlagField defined{*this, "ldefined"};
    TextField name{*this, "cf_name", FieldWidth{30}};
    /// The key's caption, centred in seven characters by leading blanks.
    TextField caption{*this, "cabrevname", FieldWidth{7}};
    TextField formula{*this, "cfndef", FieldWidth{70}};
    /// No usable value at x = 0: the key is disabled while the calculator shows zero.
    FlagField noZero{*this, "ldzero"};
    /// Fails for negative x: the key is disabled while the calculator shows a negative value.
    FlagField noNegative{*this, "ldneg"};
    NumberField colour{*this, "nbuttcolor"};
    FlagField linked{*this, "llnkscript"};
    IntField script{*this, "nscriptno"};
    FlagField usesPicture{*this, "lusepic"};
    TextField picture{*this, "cfilename"};
    TextField toolTip{*this, "custttext", FieldWidth{128}};
};
inline const UdfSchema udfTable;

inline constexpr int udfSlots = 24;

} // namespace nb::expr
