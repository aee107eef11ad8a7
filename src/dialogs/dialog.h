#pragma once

#include "platform/ui/window.h"

#include <optional>

namespace nb::dialogs {

/// What a dialog is centred on.
enum class Placement {
    OnScreen,
    OnCaller, ///< The window that is active when it opens; it stays inside that window if it fits.
};

/// Where a dialog opens.
struct Position {
    Placement placement = Placement::OnCaller;
    QPoint offset = {};
    /// An edge that is given replaces the centred one.
    std::optional<int> left = {};
    std::optional<int> top = {};
};

/// A small modal window that opens at a Position.
class Dialog : public Window {
public:
    /// Scripts read the dialog's result as the property `resultName`.
    Dialog(Context& context, const QString& caption, const Position& position, const QString& resultName);

private:
    Window* findCaller() const;
    void takePosition(const Position& position);
};

} // namespace nb::dialogs
