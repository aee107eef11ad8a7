#pragma once

namespace nb {
struct Context;
}

namespace nb::memory {

class Memory;

/// Registers the stored sets: their tables, the window, its reports and the script commands.
void addStoredSets(Context& context, Memory& memory);

} // namespace nb::memory
