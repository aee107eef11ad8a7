/*
 * Makes the prime picker available in the suite under two names.
 */
#include "math/primes/install.h"

#include "math/primes/prime_picker.h"

namespace nb::math {

void installPrimes(const tools::Suite& suite) {
    suite.addWindow<PrimePicker>({"pickprime", "oPickPrime"});
}

} // namespace nb::math
