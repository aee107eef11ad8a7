#pragma once

#include <QString>

namespace nb {
class Context;
}

namespace nb::expr {

/// The name that the math-function catalogue is published under while it is open.
inline constexpr auto mathCatalogueName = "oMFForm";

/// Marks the catalogue keys of the open formula windows that follow its opening (green, with their
/// close key shown), or resets all of them (blue, close key hidden) when it closes.
void markCatalogueKeys(Context& context, bool catalogueOpen);

} // namespace nb::expr
