#pragma once

#include "memory/labels/month_range.h"
#include "platform/tables/field.h"

namespace nb {
class Store;
}

namespace nb::memory {

/// The months, record n for month n.
struct MonthSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "monthname"};
    TextField abbreviation{*this, "abbrev"};
};
inline const MonthSchema monthTable{"MonthsList", ":/memory/months.csv"};

/// The choices of the last month-range labelling, in its one record.
struct MonthLabelSchema : Schema {
    using Schema::Schema;
    IntField startMonth{*this, "StartMonth"};
    IntField endMonth{*this, "EndMonth"};
    FlagField manyYears{*this, "lManyYrs"};
    IntField startYear{*this, "nStartYear"};
    IntField years{*this, "nnumyears"};
    FlagField withYears{*this, "laddyears"};
    FlagField quarters{*this, "laddqtrs"};
    IntField quarterPlace{*this, "nwhereqtr"};
    FlagField yearTotals{*this, "lyrtotals"};
    FlagField finalTotal{*this, "lfinaltot"};
    IntField quarterColour{*this, "nqtrColor"};
    IntField yearColour{*this, "nyrcolor"};
    IntField finalColour{*this, "nfincolor"};
    FlagField skipCells{*this, "lskipdays"};
    IntField cellsToSkip{*this, "daystoskip"};
    FlagField clearFirst{*this, "lclrbtwn"};
    FlagField monthTotals{*this, "mtaftskip"};
};
inline const MonthLabelSchema monthLabelTable{"MonthLabelData", ":/memory/month_labels.csv"};

/// The names as the table has them.
MonthNames storedMonthNames(Store& store);

/// The stored choices.
MonthRange storedMonthRange(Store& store);

} // namespace nb::memory
