#pragma once

#include "platform/tables/field.h"

namespace nb {
class Table;
}

namespace nb::math {

/// Pairs of hailstone numbers that grow: the steps h1 of a seed, and the steps h2 of h1, above h1.
struct HailstonePairSchema : Schema {
    using Schema::Schema;
    TextField seed{*this, "nseeds"};
    NumberField first{*this, "nhs1"};
    NumberField second{*this, "nhs2"};
    NumberField third{*this, "nhs3"};
};
inline const HailstonePairSchema hailstonePairs{"hspairsofinterest"};

/// Adds the new pairs of the seeds from `first` to `first + count`, and the third term of those that
/// grow once more. Known pairs keep their seed.
void collectHailstonePairs(Table& pairs, double first, double count);

} // namespace nb::math
