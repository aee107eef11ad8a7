#pragma once

namespace nb::tools {
struct Suite;
}

namespace nb::expr {

/// Registers the user's functions: their table, editor, list and `UDFX`.
void installUserFunctions(const tools::Suite& suite);

} // namespace nb::expr
