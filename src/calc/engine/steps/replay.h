#pragma once

#include "calc/engine/engine.h"

#include <vector>

namespace nb::calc::steps {

/// Finishes the entry and lists the levels in use; empty when there is only a 0.
std::vector<PendingLevel> pendingCalculation(Engine& engine);

/// Clears the calculator and enters the levels again, in the current number mode.
void replay(Engine& engine, const std::vector<PendingLevel>& levels, Taping taping);

/// Replaces the operator that follows a level, on the tape too, and replays the calculation.
/// Gives the replayed levels; none when there is no such operator.
std::vector<PendingLevel> changeOperator(Engine& engine, int level, Operator replacement);

} // namespace nb::calc::steps
