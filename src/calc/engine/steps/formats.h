#pragma once

#include "calc/engine/engine.h"

namespace nb::calc::steps {

/// Applies a position of the decimals list, and the commas, to every level in use.
void setFormatPosition(Engine& engine, int position, Taping taping);

/// Switches the number mode. An entry being typed is read in the mode that is left.
void setMode(Engine& engine, NumberMode mode);

/// Takes over an entry being typed and shows it as the current mode writes it.
void finishEntryForMode(Engine& engine);

/// Shows the active value in hexadecimal, or in the display picture again.
void showInBase(Engine& engine, bool hexadecimal);

} // namespace nb::calc::steps
