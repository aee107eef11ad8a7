#pragma once

#include "platform/tables/field.h"

namespace nb::memory {

struct RegressionSchema : Schema {
    using Schema::Schema;

    TextField label{*this, "xaxis"};
    NumberField value{*this, "memval"};
    NumberField fitted{*this, "linregval"};
};

/// The points of the latest regression, for its chart.
inline const RegressionSchema regressionTable{"linregressiondata"};

} // namespace nb::memory
