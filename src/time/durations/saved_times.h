#pragma once

#include "platform/tables/field.h"

namespace nb::time {

/// The durations that users keep for adding and subtracting again, in the order they were saved.
struct SavedTimesSchema : Schema {
    using Schema::Schema;
    IntField days{*this, "ndays"};
    IntField hours{*this, "nhrs"};
    IntField minutes{*this, "nmin"};
};

inline const SavedTimesSchema savedTimesTable{"SavedTimes"};

} // namespace nb::time
