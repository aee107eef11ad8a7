#pragma once

#include "platform/tables/setting.h"

namespace nb::calc {

class MainWindow;

/// Whether the functions window was open when the main window last closed.
inline const Setting<bool> functionsWindowWasOpen{"fxwindopen", false};

/// Makes the windows that stand beside the main window move, shrink and come back with it.
void leadCompanions(MainWindow& window);

} // namespace nb::calc
