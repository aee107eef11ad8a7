#pragma once

#include "platform/ui/controls.h"

namespace nb::math {

/// A matrix box shown large. What is typed in it goes to its box; a result is shown only.
class MagnifyWindow : public Window {
public:
    /// `source` is the box; `editable` is false for a result.
    MagnifyWindow(Context& context, EditBox& source, const QString& caption, int rows, int columns,
                  bool editable);

    /// Takes the box's text again.
    void takeText();

private:
    void scaleFont();

    EditBox& source_;
    EditBox text_{*this, "Matrix"};
    QSize openingSize_;
};

} // namespace nb::math
