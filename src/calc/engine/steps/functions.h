#pragma once

#include "calc/engine/engine.h"

#include <functional>
#include <optional>

namespace nb::calc::steps {

/// Applies a unary operation by name and records it; `pasted` only changes the tape text.
void applyUnary(Engine& engine, const QString& name, bool pasted);

/// Applies a user's function and records it under its name, if it has one.
void applyUserFunction(Engine& engine, const std::optional<QString>& name,
                       const std::function<double(double)>& function);

/// Applies the conversion of a code. An unknown code is recorded and changes nothing.
void convert(Engine& engine, const QString& code);

/// Applies one of the library's numbered conversions. An unknown number does nothing at all.
void convertByNumber(Engine& engine, int number);

} // namespace nb::calc::steps
