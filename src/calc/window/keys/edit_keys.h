#pragma once

#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_timer.h"

namespace nb::calc {

class Calculator;
class MainWindow;

/// The keys that move the active value: to and from the clipboard, the level below, and its recall value.
class EditKeys {
public:
    explicit EditKeys(MainWindow& window);

    /// Puts the keys behind what the row holds.
    void addTo(Row& row);

private:
    void setUpCopy();
    void setUpPaste();
    void setUpSwap();
    void setUpRecall();
    void showDone(const QColor& color);

    MainWindow& window_;
    Calculator& calculator_;
    Key copy_;
    /// Made before Paste, so that it has the first call on their common access key.
    Key swap_;
    Key paste_;
    Key recall_;
    WindowTimer copyFeedback_;
};

} // namespace nb::calc
