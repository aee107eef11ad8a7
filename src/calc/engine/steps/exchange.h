#pragma once

#include "calc/engine/engine.h"

namespace nb::calc::steps {

/// Replaces the active value without a tape line.
void place(Engine& engine, double value, const Placement& placement);

/// Replaces the active value and writes it behind a caption.
void transfer(Engine& engine, double value, const QString& caption);

/// Puts a named constant into the active level, written in the display picture.
void loadConstant(Engine& engine, const QString& name, double value);

/// Exchanges the active level with the one below it.
void swap(Engine& engine);

/// Exchanges the active level with its recall value, if it has one.
void recall(Engine& engine);

} // namespace nb::calc::steps
