#include "time/install.h"

#include "platform/tables/store.h"
#include "time/alarm/alarm_settings.h"
#include "time/difference/routines.h"
#include "time/difference/time_calc_window.h"
#include "time/durations/saved_times.h"
#include "time/names.h"

namespace nb::time {

void install(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(savedTimesTable, chimesTable);
    store.declare(chimeLength, chimeCount, closeOnChimeOff, ticks, countdownSeconds, clickSound);
    suite.addWindow<TimeCalcWindow>({timeCalcModule, timeCalcName});
    addTimeCalcRoutines(suite.context);
}

} // namespace nb::time
