#pragma once

#include "platform/ui/controls/edit_box.h"

#include <cstdint>

namespace nb::calc {

class TapeStore;

/// Shows the tape text, read-only. New lines are added to what is on show, not set anew.
class TextView : public EditBox {
public:
    TextView(Container& parent, const QString& name, const TapeStore& tape);

    Value value() const override;
    /// Takes in the tape's changes and scrolls to its newest line.
    void follow();
    /// Scrolls a page down, or up for a direction below 0.
    void turnPage(int direction);

private:
    QPlainTextEdit& box() const;

    const TapeStore& tape_;
    /// The edition whose first `shownLines_` lines are on show; none when they may have changed.
    std::optional<std::uint64_t> shownEdition_;
    int shownLines_ = 0;
};

} // namespace nb::calc
