#include "travel/install.h"

#include "platform/tables/store.h"
#include "tools/suite.h"
#include "travel/data/distance_tables.h"
#include "travel/distance/distance_window.h"

namespace nb::travel {

void install(const tools::Suite& suite) {
    declareDistanceTables(suite.context.store);
    suite.addWindow<DistanceWindow>({DistanceWindow::module, "oAptDist"});
}

} // namespace nb::travel
