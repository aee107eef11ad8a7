#pragma once

#include <QLabel>

#include <optional>
#include <utility>

namespace nb {

/// A label that measures its text from the same shaping that draws it, once for each text and font.
/// QLabel shapes its text afresh for each of its size hints, and each time a layout asks for them.
class MeasuredLabel : public QLabel {
public:
    QSize sizeHint() const override { return keepsItsLines() ? unwrappedSize() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override {
        return keepsItsLines() ? unwrappedSize() : QLabel::minimumSizeHint();
    }

protected:
    /// Plain text that breaks only where it has line ends: its size does not depend on the width.
    bool keepsItsLines() const;
    /// The size that QLabel gives such a text for both its hints.
    QSize unwrappedSize() const;

private:
    /// What the size of a text depends on, besides the text.
    struct Measure {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        int indent = 0;
        int margin = 0;
        int frameWidth = 0;
        QMargins contents;
        QSize minimum;
        int dpi = 0;
        bool operator==(const Measure&) const = default;
    };

    mutable std::optional<std::pair<Measure, QSize>> measured_;
};

} // namespace nb
