#pragma once

#include "platform/tables/field.h"

namespace nb {
class Store;
}

namespace nb::lib {

/// Record n holds the n-th prime.
struct PrimeSchema : Schema {
    using Schema::Schema;
    NumberField prime{*this, "prime"};
};
inline const PrimeSchema primeTable{"Primes"};
/// The same primes, with a current record of their own for the prime picker.
inline const PrimeSchema primePickerTable{"Primes5m"};

/// Record n holds the n-th Fibonacci number.
struct FibonacciSchema : Schema {
    using Schema::Schema;
    NumberField number{*this, "nfn"};
};
inline const FibonacciSchema fibonacciTable{"Fibonoci"};

/// One record for each of `conversions()`.
struct ConversionSchema : Schema {
    using Schema::Schema;
    IntField code{*this, "fn_number"};
    TextField description{*this, "conversion"};
    TextField category{*this, "c_category"};
    TextField shortName{*this, "cid"};
};
inline const ConversionSchema conversionTable{"ConvertFunctions"};

/// Declares the tables above. They are read-only, and worked out when read instead of stored.
void declareReferenceTables(Store& store);

} // namespace nb::lib
