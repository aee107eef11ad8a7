#pragma once

#include "platform/tables/field.h"
#include "platform/tables/schema.h"

namespace nb::math {

/// The slots of the user's functions: record n is slot n, and there are always 24.
struct UdfSchema : Schema {
    using Schema::Schema;
    NumberField number{*this, "nfn_no"};
    FlagField defined{*this, "ldefined"};
    TextField name{*this, "cf_name", FieldWidth{30}};
    TextField caption{*this, "cabrevname", FieldWidth{7}};
    TextField formula{*this, "cfndef", FieldWidth{70}};
    FlagField failsAtZero{*this, "ldzero"};
    FlagField failsBelowZero{*this, "ldneg"};
    NumberField color{*this, "nbuttcolor"};
    FlagField runsScript{*this, "llnkscript"};
    NumberField script{*this, "nscriptno"};
    FlagField showsPicture{*this, "lusepic"};
    TextField picture{*this, "cfilename"};
    TextField toolTip{*this, "custttext", FieldWidth{128}};
};

inline constexpr int udfSlots = 24;

/// The 24 numbered slots, none defined.
std::vector<RecordValues> emptyUdfSlots();

inline const UdfSchema udfTable{"UDF", emptyUdfSlots};

} // namespace nb::math
