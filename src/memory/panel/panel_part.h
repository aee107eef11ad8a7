#pragma once

#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

#include <QString>

#include <functional>

namespace nb {
class Key;
}

namespace nb::memory {

class Memory;

/// A group of the panel's controls. They belong to the main window, where scripts look for them.
class PanelPart {
public:
    PanelPart(const PanelPart&) = delete;
    PanelPart& operator=(const PanelPart&) = delete;

protected:
    PanelPart(Window& window, Memory& memory);
    ~PanelPart() = default;

    /// Runs `show` now and after every change of the memory.
    void followMemory(const Action& show);
    /// The same, and also after every change of the calculator.
    void followMemoryAndLevel(const Action& show);

    /// Gives a key a tooltip of its present actions, and enables it exactly while it has any, which
    /// `offersAny` tells without writing the tooltip.
    void offerActions(Key& key, const std::function<QString()>& actions,
                      const std::function<bool()>& offersAny);
    /// Lets the wheel over a control scroll the displayed set.
    void scrollsMemory(Control& control);

    Window& window_;
    Context& context_;
    Memory& memory_;
};

/// The gap between the panel's rows, and between the controls of one.
inline constexpr int rowSpacing = 4;

/// Related keys side by side.
Row keyRow(std::initializer_list<LayoutItem> keys);

/// Makes a key no wider than its caption, and as high as the boxes beside it.
void makeNarrow(Key& key);

/// Makes a key for one letter.
void makeSquare(Key& key);

/// Makes a key square, with one of the panel's pictures, named for screen readers.
void makeIconKey(Key& key, const QString& icon, const QString& spokenName);

/// Shows a fixed tooltip until the pointer first enters, and a computed one from then on.
void setTipOnceEntered(Control& control, const QString& before, std::function<QString()> compute);

} // namespace nb::memory
