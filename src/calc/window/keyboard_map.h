#pragma once

#include "platform/ui/events.h"

namespace nb::calc {

class MainWindow;

/// Does what a key code stands for; an unknown one does nothing. Disabled keys are pressed too.
void runKeyboardMap(MainWindow& window, const KeyStroke& stroke);

} // namespace nb::calc
