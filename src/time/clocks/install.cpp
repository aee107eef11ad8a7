/*
 * Registers the clock windows under their module and published names, followed by the script
 * routine that opens one of them. The two small clocks share one class and differ only in their
 * table row.
 */
#include "time/clocks/install.h"

#include "platform/ui/window_registry.h"
#include "time/clocks/clock_routines.h"
#include "time/clocks/digital_clock.h"
#include "time/clocks/resizable_clock.h"
#include "time/clocks/small_clock.h"
#include "time/names.h"

namespace nb::time {
namespace {

// Registration loops over this table, so a further small clock of the same class needs only
// another row.
const SmallClockVariant smallClocks[]{
    {.module = "analogclock2",
     .published = secondClockName,
     .hasRings = true,
     .capitalWeekday = true,
     .marksCloseKey = true},
    {.module = "analogclock3",
     .published = "oAClock3",
     .hasRings = false,
     .capitalWeekday = false,
     .marksCloseKey = false},
};

} // namespace

void installClocks(Context& context) {
    context.windows.add<ResizableClock>({clockModule, clockName});
    for (const SmallClockVariant& variant : smallClocks)
        context.windows.add<SmallClock>({variant.module, variant.published}, variant);
    context.windows.add<DigitalClock>({"timeclock2", "oTCD"});
    addClockRoutines(context);
}

} // namespace nb::time
