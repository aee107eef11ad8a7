#pragma once

#include <QString>

namespace nb {
class Context;
class Control;
class Key;
} // namespace nb

namespace nb::expr {

/// The name that the math-function catalogue is published under while it is open.
inline constexpr auto mathCatalogueName = "oMFForm";

/// Marks the catalogue keys of the open formula windows that follow its opening (green, with their
/// close key shown), or resets all of them (blue, close key hidden) when it closes.
void markCatalogueKeys(Context& context, bool catalogueOpen);

/// Gives a formula window's catalogue key and its close key their look and their presses: the key
/// raises an open catalogue, or turns green, shows the close key and opens it; the close key hides
/// itself, turns the key blue and closes the catalogue.
void makeCatalogueKeys(Context& context, Key& key, Key& closeKey);

/// Opens or raises the string-variable window. Its tab can be chosen there only while the
/// Equation Processor is closed.
void openStringVariables(Context& context);

} // namespace nb::expr
