/*
 * Declares the table of stored times, wraps it in one list object that both calculators receive as
 * a shared pointer, and then installs the clocks.
 */
#include "time/install.h"

#include "platform/tables/store.h"
#include "time/clocks/install.h"
#include "time/datetime/install.h"
#include "time/difference/install.h"
#include "time/durations/saved_times.h"
#include "time/durations/stored_durations.h"
#include "tools/suite.h"

namespace nb::time {

void install(const tools::Suite& suite) {
    Store& store = suite.context.store;
    // Comes before the lookup of the same table in the store below.
    store.declare(savedTimesTable);
    // One list of stored times serves both calculators.
    const auto stored = std::make_shared<StoredDurations>(store[savedTimesTable]);
    installTimeCalc(suite, stored);
    installDateTimeCalc(suite, stored);
    installClocks(suite.context);
}

} // namespace nb::time
