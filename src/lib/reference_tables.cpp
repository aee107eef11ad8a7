/*
 * Registers the prime, Fibonacci and conversion tables with the store as a record count plus a
 * function that works out a field on request. The prime tables ignore the field index, as does the
 * Fibonacci one, because each has a single field.
 */
#include "lib/reference_tables.h"

#include "lib/integers/primes.h"
#include "lib/integers/whole_numbers.h"
#include "lib/units.h"
#include "platform/tables/store.h"

#include <memory>

namespace nb::lib {
namespace {

Value conversionField(int number, int fieldIndex) {
    // Records count from 1 and the list from 0, so number must lie between 1 and the list's size.
    const Conversion& conversion = conversions()[static_cast<std::size_t>(number - 1)];
    if (fieldIndex == conversionTable.code.declaredIndex())
        return conversion.code;
    if (fieldIndex == conversionTable.description.declaredIndex())
        return conversion.description();
    if (fieldIndex == conversionTable.category.declaredIndex())
        return conversion.category;
    // Any index not matched above ends here, so a field added to the schema needs its own test.
    return conversion.shortName();
}

} // namespace

void declareReferenceTables(Store& store) {
    // The shared pointer puts one Primes behind both prime tables and keeps it alive, after this
    // function returns, for as long as a copy of the lambda exists.
    const auto nthPrime = [primes = std::make_shared<Primes>()](int number, int) {
        return Value(primes->nth(number));
    };
    store.declareComputed(primeTable, Primes::count, nthPrime);
    store.declareComputed(primePickerTable, Primes::count, nthPrime);
    store.declareComputed(fibonacciTable, exactFibonacciCount,
                          [](int number, int) { return Value(fibonacci(number)); });
    store.declareComputed(conversionTable, static_cast<int>(conversions().size()), conversionField);
}

} // namespace nb::lib
