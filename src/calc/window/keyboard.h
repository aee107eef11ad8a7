#pragma once

namespace nb::calc {

class MainWindow;

/// Sends what is typed in the window to the calculator, unless the user has clicked into a text box.
void listenToKeyboard(MainWindow& window);

} // namespace nb::calc
