#pragma once

namespace nb {
struct Context;
}

/// The memory's vocabulary for formulas and scripts.
namespace nb::memory {

class Memory;

/// The heading of all these routines in the catalogues.
inline constexpr const char* routineCategory = "Memory";

/// Reading and finding cells.
void addReadingRoutines(Context& context, Memory& memory);

/// Storing values and rearranging cells.
void addWritingRoutines(Context& context, Memory& memory);

/// Statistics, the regression and the subset for curve fits.
void addStatisticRoutines(Context& context, Memory& memory);

/// The commands that do what a key of the memory panel does.
void addKeyRoutines(Context& context, Memory& memory);

} // namespace nb::memory
