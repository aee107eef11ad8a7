#pragma once

#include "platform/script/language/tree.h"

namespace nb::language {

class Environment;

// Compiling resolves every name to its slot and symbol, and gives plain arithmetic its shortcut.
// `boundNames` become the first slots.

std::shared_ptr<const Unit> compileFormula(Environment& environment, Expression expression,
                                           const QStringList& boundNames);

std::shared_ptr<const Unit> compileScript(Environment& environment, Unit script,
                                          const QStringList& boundNames);

} // namespace nb::language
