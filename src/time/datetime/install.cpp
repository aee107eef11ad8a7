/*
 * Declares the time log's store entries first, then registers the date-time calculator, code
 * dialog and time log windows, and last the report and script routines, all on the suite's one
 * context. Of the three windows, just the date-time calculator is given the shared durations.
 */
#include "time/datetime/install.h"

#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "time/datetime/date_time_window.h"
#include "time/datetime/routines.h"
#include "time/log/code_dialog.h"
#include "time/log/time_log_report.h"
#include "time/log/time_log_tables.h"
#include "time/log/time_log_window.h"

namespace nb::time {

void installDateTimeCalc(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored) {
    Context& context = suite.context;
    context.store.declare(timeLogTable, codesAndRatesTable, reportSubtitle);
    suite.addWindow<DateTimeWindow>({DateTimeWindow::moduleName, DateTimeWindow::publishedName}, stored);
    context.windows.add<CodeDialog>({CodeDialog::moduleName});
    context.windows.add<TimeLogWindow>({timeLogModule, timeLogName});
    addTimeLogReport(context);
    addDateTimeRoutines(context);
}

} // namespace nb::time
