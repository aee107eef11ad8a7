/*
 * Declares the table of hailstone pairs, then adds a script routine that fills it and leaves it
 * selected in the store. The routine holds the store by reference, so the store must live as long
 * as the routine can be called.
 */
#include "math/sequences/install.h"

#include "math/sequences/hailstone_pairs.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "tools/suite.h"

namespace nb::math {

void installSequences(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(hailstonePairs);
    suite.context.routines.category("Whole Numbers")
        .add(
            "finduniquehsnums(first, count)",
            [&store](double first, double count) {
                Table& pairs = store[hailstonePairs];
                collectHailstonePairs(pairs, first, count);
                store.select(&pairs);
            },
            "Collects the hailstone pairs that grow, from the seeds first to first + count.");
}

} // namespace nb::math
