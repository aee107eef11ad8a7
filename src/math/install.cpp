/*
 * Hands the suite to seven installers in turn. installConverters() is also passed the calculator's
 * models; the other installers get by with the suite alone.
 */
#include "math/install.h"

#include "math/binary/install.h"
#include "math/converters/install.h"
#include "math/functions/install.h"
#include "math/health/install.h"
#include "math/matrix/install.h"
#include "math/primes/install.h"
#include "math/sequences/install.h"

namespace nb::math {

void install(const tools::Suite& suite, calc::Models& calculator) {
    installFunctions(suite);
    installHealth(suite);
    installPrimes(suite);
    installSequences(suite);
    installConverters(suite, calculator);
    installBinary(suite);
    installMatrix(suite);
}

} // namespace nb::math
