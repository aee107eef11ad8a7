#include "math/install.h"

#include "math/health/install.h"

namespace nb::math {

void install(const tools::Suite& suite) {
    installHealth(suite);
}

} // namespace nb::math
