#pragma once

#include <memory>

namespace nb {
struct Context;
}

namespace nb::calc {
class Models;
}

namespace nb::memory {

class Memory;

/// Registers the memory's tables, settings, routines and members, and puts its panel on the main window.
/// The memory must outlive every window.
std::unique_ptr<Memory> install(Context& context, calc::Models& calc);

} // namespace nb::memory
