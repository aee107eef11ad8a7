#pragma once

#include "platform/tables/field.h"

namespace nb::math {

/// The inches that a height may have over its feet, in quarters.
struct InchesSchema : Schema {
    using Schema::Schema;
    TextField inches{*this, "inches"};
};
inline const InchesSchema inchesTable{"inches", ":/math/inches.csv"};

} // namespace nb::math
