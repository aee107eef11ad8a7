/*
 * Declares the inches table first, then adds HealthWindow under the names "bmi" and "oBmi".
 */
#include "math/health/install.h"

#include "math/health/health_window.h"
#include "math/health/inches_table.h"
#include "platform/tables/store.h"

namespace nb::math {

void installHealth(const tools::Suite& suite) {
    suite.context.store.declare(inchesTable);
    suite.addWindow<HealthWindow>({"bmi", "oBmi"});
}

} // namespace nb::math
