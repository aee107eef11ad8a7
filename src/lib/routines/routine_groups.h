#pragma once

#include "lib/library.h"

namespace nb {
class Routines;
}

// The script names of the library's functions, a source for each group.
namespace nb::lib {

/// Powers, logarithms, averages, random numbers and unit conversions.
void addMathRoutines(Routines& routines, Random& random);

/// Circular and hyperbolic functions, and sums of waves.
void addTrigonometryRoutines(Routines& routines, const Host& host);

/// Places on the globe and Bézier curves.
void addGeometryRoutines(Interpreter& interpreter);

/// Primes, factorials and sequences.
void addIntegerRoutines(Routines& routines, Store& store, Random& random, const Host& host);

/// Binary and hexadecimal texts.
void addNumberBaseRoutines(Routines& routines);

/// Numbers as texts.
void addFormatRoutines(Interpreter& interpreter, const Host& host);

/// Quotes, tooltips, lists and tests of values.
void addTextRoutines(Interpreter& interpreter, const Host& host);

} // namespace nb::lib
