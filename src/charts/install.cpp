/*
 * Declares the chart tables and the look settings in the store, and after that lets the chart
 * windows, the look dialogs and the chart report register themselves with the same context.
 */
#include "charts/install.h"

#include "charts/data/chart_tables.h"
#include "charts/look/look_settings.h"
#include "charts/look_dialogs/install_look_dialogs.h"
#include "charts/window/chart_commands.h"
#include "charts/window/chart_report.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::charts {

void install(Context& context) {
    context.store.declare(chartTypes, alternateChartTypes, colorOptions, savedChartLabels);
    declareChartSettings(context.store);
    installChartWindows(context);
    installLookDialogs(context);
    addChartReport(context);
}

} // namespace nb::charts
