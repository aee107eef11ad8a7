#pragma once

#include "calc/engine/engine.h"

namespace nb::calc::steps {

/// Types one character into the active level.
void type(Engine& engine, QChar character);

/// Erases the last character of the active level's text, which becomes an entry again.
void back(Engine& engine);

/// Sets the active level to 0.
void clearEntry(Engine& engine);

/// Empties all levels and drops the pending operators.
void clearAll(Engine& engine, Taping taping);

/// Types the number that a clipboard text holds, and finishes it.
void paste(Engine& engine, const QString& clipboard);

} // namespace nb::calc::steps
