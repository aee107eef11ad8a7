#include "time/install.h"

#include "platform/tables/store.h"
#include "time/alarm/alarm_settings.h"
#include "time/clocks/clock_routines.h"
#include "time/clocks/digital_clock.h"
#include "time/clocks/resizable_clock.h"
#include "time/clocks/small_clock.h"
#include "time/datetime/date_time_window.h"
#include "time/datetime/routines.h"
#include "time/difference/routines.h"
#include "time/difference/time_calc_window.h"
#include "time/durations/saved_times.h"
#include "time/log/code_dialog.h"
#include "time/log/time_log_report.h"
#include "time/log/time_log_tables.h"
#include "time/log/time_log_window.h"
#include "time/names.h"

namespace nb::time {
namespace {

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

void install(const tools::Suite& suite) {
    Store& store = suite.context.store;
    store.declare(savedTimesTable, chimesTable, timeLogTable, codesAndRatesTable);
    store.declare(chimeLength, chimeCount, closeOnChimeOff, ticks, countdownSeconds, clickSound,
                  reportSubtitle);
    const auto stored = std::make_shared<StoredDurations>(store[savedTimesTable]);
    suite.addWindow<TimeCalcWindow>({timeCalcModule, timeCalcName}, stored);
    suite.addWindow<DateTimeWindow>({DateTimeWindow::moduleName, DateTimeWindow::publishedName}, stored);
    suite.context.windows.add<CodeDialog>({CodeDialog::moduleName});
    suite.context.windows.add<TimeLogWindow>({timeLogModule, timeLogName});
    suite.context.windows.add<ResizableClock>({clockModule, clockName});
    for (const SmallClockVariant& variant : smallClocks)
        suite.context.windows.add<SmallClock>({variant.module, variant.published}, variant);
    suite.context.windows.add<DigitalClock>({"timeclock2", "oTCD"});
    addTimeLogReport(suite.context);
    addTimeCalcRoutines(suite.context);
    addDateTimeRoutines(suite.context);
    addClockRoutines(suite.context);
}

} // namespace nb::time
