/*
 * Hooks the typed chart data into one context: it declares the tables in the store, adds the data
 * window and then installs the sales part.
 */
#include "chartdata/install.h"

#include "chartdata/entry/data_sets.h"
#include "chartdata/entry/data_window.h"
#include "chartdata/sales/sales_routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::chartdata {

void install(Context& context) {
    context.store.declare(dataSets, chartOptions);
    context.windows.add<DataWindow>({"getpiechartdata", "oChartData"});
    installSales(context);
}

} // namespace nb::chartdata
