#pragma once

#include "platform/ui/layouts.h"

#include <vector>

namespace nb {
class Key;
}

namespace nb::calc {

class MainWindow;

/// The keys that calculate: a block of functions, and beside it digits, operators and clear keys.
class Keypad {
public:
    explicit Keypad(MainWindow& window);

    /// The keys, with one more in the top left cell and a footer under the functions.
    LayoutItem layout(const LayoutItem& cornerKey, const LayoutItem& footer) const;

private:
    void showStates();

    MainWindow& window_;
    /// In the order of the table of keys.
    std::vector<Key*> keys_;
};

} // namespace nb::calc
