#include "math/install.h"

#include "math/functions/install.h"
#include "math/health/install.h"

namespace nb::math {

void install(const tools::Suite& suite, calc::Models& calculator) {
    installFunctions(suite, calculator);
    installHealth(suite);
}

} // namespace nb::math
