#include "expr/install.h"

#include "expr/fits/install.h"

namespace nb::expr {

void install(const tools::Suite& suite) {
    installFits(suite);
}

} // namespace nb::expr
