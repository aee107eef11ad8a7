/*
 * Declares the chime, tick and countdown entries in the store, registers the time calculator
 * window under its module and script names with the shared durations, and then adds its script
 * routines.
 */
#include "time/difference/install.h"

#include "platform/tables/store.h"
#include "time/alarm/alarm_settings.h"
#include "time/difference/routines.h"
#include "time/difference/time_calc_window.h"
#include "time/names.h"

namespace nb::time {

void installTimeCalc(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored) {
    suite.context.store.declare(chimesTable, chimeLength, chimeCount, closeOnChimeOff, ticks,
                                countdownSeconds, clickSound);
    suite.addWindow<TimeCalcWindow>({timeCalcModule, timeCalcName}, stored);
    addTimeCalcRoutines(suite.context);
}

} // namespace nb::time
