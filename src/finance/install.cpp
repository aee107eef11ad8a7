#include "finance/install.h"

#include "finance/time_value/install.h"

namespace nb::finance {

void install(const tools::Suite& suite) {
    installTimeValue(suite);
}

} // namespace nb::finance
