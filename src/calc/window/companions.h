#pragma once

#include "platform/tables/setting.h"
#include "platform/ui/docking.h"

namespace nb::calc {

class MainWindow;

/// Whether the functions window was open when the main window last closed.
inline const Setting<bool> functionsWindowWasOpen{"fxwindopen", false};

/// The functions window's place: its right edge at the main window's left edge, 25 pixels lower.
inline constexpr Berth functionsBerth{.side = Side::Left, .offset = {0, 25}, .gap = 0, .mayTurn = false};

/// Makes the windows that stand beside the main window move, shrink and come back with it.
void leadCompanions(MainWindow& window);

} // namespace nb::calc
