#include "platform/ui/internal/measured_label.h"

#include "platform/ui/theme/shaped_text.h"

#include <QMovie>
#include <QPicture>
#include <QStyle>

namespace nb {

bool MeasuredLabel::keepsItsLines() const {
    return !text().isEmpty() && !wordWrap() && textFormat() == Qt::PlainText && pixmap().isNull() &&
           picture().isNull() && !movie() && !buddy() &&
           !textInteractionFlags().testAnyFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// From one layout of the text where QLabel makes three, in rooms of three widths: a text that breaks
// only at its line ends takes the same room in each, and one set to the right starts at a whole pixel
// from the room's right edge.
QSize MeasuredLabel::unwrappedSize() const {
    ensurePolished();
    const Measure measure{text(),       font(),       alignment(),       indent(),
                          margin(),     frameWidth(), contentsMargins(), minimumSize(),
                          logicalDpiY()};
    if (measured_ && measured_->first == measure)
        return measured_->second;
    const QFontMetrics metrics = fontMetrics();
    const int align = QStyle::visualAlignment(
        measure.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, measure.alignment);
    int across = 2 * measure.margin;
    int down = across;
    const int indentation = measure.indent < 0 && measure.frameWidth > 0
                                ? metrics.horizontalAdvance(u'x') - measure.margin * 2
                                : measure.indent;
    if (indentation > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            across += indentation;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            down += indentation;
    }
    const QMargins& margins = measure.contents;
    const int room = (measure.minimum.width() > 0 ? measure.minimum.width() : 2000) - across -
                     margins.left() - margins.right();
    const QSize text = theme::textBounds(*this, {0, 0, room, 2000},
                                         align & ~(Qt::AlignVCenter | Qt::AlignHCenter), measure.text)
                           .size();
    const QSize size = QSize(text.width() + across + margins.left() + margins.right(),
                             text.height() + down + margins.top() + margins.bottom())
                           .expandedTo(measure.minimum);
    measured_.emplace(measure, size);
    return size;
}

} // namespace nb
