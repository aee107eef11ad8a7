/*
 * Walks through a range of seeds and stores each growing pair of hailstone lengths once, under the
 * seed that first gave it.
 */
#include "math/sequences/hailstone_pairs.h"

#include "lib/integers/whole_numbers.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/tables/table.h"

namespace nb::math {

void collectHailstonePairs(Table& pairs, double first, double count) {
    const auto& schema = hailstonePairs;
    // Both ends count: `first` 5 and `count` 2 test the seeds 5, 6 and 7.
    for (double seed = first; seed <= first + count; ++seed) {
        const double h1 = lib::hailstoneLength(seed);
        const double h2 = lib::hailstoneLength(h1);
        if (h2 <= h1)
            continue;
        std::optional<Record> pair = pairs.find(
            [&](Record record) { return record[schema.first] == h1 && record[schema.second] == h2; });
        if (!pair)
            pair = pairs.append(
                {{schema.seed, fixedText(integerPart(seed))}, {schema.first, h1}, {schema.second, h2}});
        // Runs for known pairs as well as new ones, since the third term depends on h2 alone.
        if (const double h3 = lib::hailstoneLength(h2); h3 > h2)
            pair->set(schema.third, h3);
    }
    if (!pairs.isEmpty())
        pairs.goTo(1);
}

} // namespace nb::math
