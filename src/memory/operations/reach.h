#pragma once

#include "memory/cells/domain.h"

namespace nb::memory {

/// Whether an operation goes over the whole memory or only over the eight cells on show.
enum class Reach { Whole, Displayed };

constexpr Domain domainOf(Reach reach) {
    return reach == Reach::Whole ? Domain::All : Domain::Displayed;
}

} // namespace nb::memory
