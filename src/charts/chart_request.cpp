/*
 * Opens the two kinds of chart window for a table. Ordinary chart windows open side by side as
 * long as a slot is free, while the alternate window is closed and created again under the same
 * name.
 */
#include "charts/chart_request.h"

#include "charts/names.h"
#include "charts/window/alternate_window.h"
#include "charts/window/chart_window.h"
#include "charts/window/shared_names.h"
#include "dialogs/dialogs.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::charts {

void showChart(Context& context, Table& table, const ChartRequest& request) {
    // A result of 0 means that no slot is free. Asking first leaves the colours dialog and the
    // shared series untouched on refusal.
    if (firstFreeSlot(context) == 0) {
        dialogs::showMessage(context,
                             "Maximum number [10] chart windows currently open.  "
                             "Close one of them if you want to create this chart",
                             {.leaveOpen = true});
        return;
    }
    context.windows.close(names::openColorsDialog);
    shareSeries(context, request.series);
    context.windows.createAs<ChartWindow>(names::chartWindow, table, request).show();
}

void showAlternateChart(Context& context, Table& table, const AlternateChartRequest& request) {
    context.windows.close(names::alternateWindow);
    context.windows.createAs<AlternateWindow>(names::alternateWindow, table, request).show();
}

} // namespace nb::charts
