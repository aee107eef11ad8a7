/*
 * Connects the travel tools to the suite, from their tables through their windows to the report
 * and routines that scripts can call.
 */
#include "travel/install.h"

#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "tools/suite.h"
#include "travel/data/distance_tables.h"
#include "travel/distance/distance_routines.h"
#include "travel/distance/distance_window.h"
#include "travel/drive/drive_time_window.h"
#include "travel/flight/flight_time_window.h"
#include "travel/locations/new_location_dialog.h"
#include "travel/pairs/pairs_window.h"
#include "travel/web/web_routines.h"

namespace nb::travel {

void install(const tools::Suite& suite) {
    // Comes first because the windows work on these tables and settings: DriveTimeWindow reads its
    // stored speed, and FlightTimeWindow its aircraft, while being constructed.
    declareDistanceTables(suite.context.store);
    // Each window class carries its own module and published names, so a renamed window needs no
    // change here.
    suite.addWindow<DistanceWindow>({DistanceWindow::module, DistanceWindow::published});
    suite.addWindow<NewLocationDialog>({NewLocationDialog::module, NewLocationDialog::published});
    suite.addWindow<DriveTimeWindow>({DriveTimeWindow::module, DriveTimeWindow::published});
    suite.addWindow<FlightTimeWindow>({FlightTimeWindow::module, FlightTimeWindow::published});
    suite.addWindow<SavedPairsWindow>({SavedPairsWindow::module, SavedPairsWindow::published});
    addPairsReport(suite.context);
    addDistanceRoutines(suite.context);
    addWebRoutines(suite.context);
}

} // namespace nb::travel
