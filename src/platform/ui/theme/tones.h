#pragma once

#include <QColor>

namespace nb::theme {

/// A fill and the text on it. Either may be invalid, which leaves it to the theme.
struct Tones {
    QColor back;
    QColor fore;
};

/// Says what is painted for the colours that were set.
using Toning = Tones (*)(const Tones& set);

/// What is usually painted for the colours that code or a script has set: a glaring fill becomes a calm tone
/// of its hue, and the text keeps its hue but is made readable on that fill.
Tones calmed(const Tones& set);

} // namespace nb::theme
