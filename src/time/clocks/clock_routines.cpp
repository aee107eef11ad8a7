/*
 * Adds a script routine that hands its size flag to the window it opens. While that clock is open
 * the call does nothing, and the flag is ignored.
 */
#include "time/clocks/clock_routines.h"

#include "platform/script/routines.h"
#include "platform/ui/window_registry.h"
#include "time/names.h"

namespace nb::time {

void addClockRoutines(Context& context) {
    context.routines.category("Time Calc")
        .add(
            "CreateClock(lSmallest)",
            [&context](bool smallest) {
                if (!context.windows.isOpen(clockName))
                    context.windows.open(clockModule, {smallest});
            },
            "Opens the resizable analog clock, at its smallest if asked.");
}

} // namespace nb::time
