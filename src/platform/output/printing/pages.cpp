/*
 * Fits pages measured in dots to a painter's area, and sets the margins.
 */
#include "platform/output/printing/pages.h"

#include <QPainter>

namespace nb::output {

void Pages::paintInto(QPainter& painter, const QRectF& area, int page) const {
    const double scale = area.width() / size.width();
    // Also undoes whatever `paint` does to the painter's state.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    paint(painter, page);
    painter.restore();
}

QRectF printableArea(QSizeF paper) {
    // That is 184 dots: Letter paper, 2448 by 3168, keeps 2080 by 2800.
    constexpr double margin = 46 * dotsPerPoint;
    return QRectF({}, paper).adjusted(margin, margin, -margin, -margin);
}

} // namespace nb::output
