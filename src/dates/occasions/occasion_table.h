#pragma once

#include "platform/tables/field.h"

namespace nb::dates {

/// The orders of the occasion list, numbered as the table keeps them.
enum class OccasionOrder { None = 0, ByName = 1, ByMonthAndDay = 2 };

/// Birthdays and other yearly occasions, stored in the order of the last sort.
struct OccasionSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "occasion"};
    /// The birth or first occurrence.
    DateField date{*this, "occ_date"};
    FlagField showsAge{*this, "showage"};
    Field<OccasionOrder> order{*this, "nsort"};
    TextField monthAndDay{*this, "mmdd", FieldWidth{5}};
    /// These three describe the next anniversary, as Date Calc last worked it out.
    IntField daysUntil{*this, "ndaysuntil"};
    IntField age{*this, "nage"};
    TextField weekday{*this, "cdowx"};
    FlagField isNext{*this, "lnext"};
    TextField shortName{*this, "c_occ"};
};

inline const OccasionSchema occasionTable{"ImportantDates"};

} // namespace nb::dates
