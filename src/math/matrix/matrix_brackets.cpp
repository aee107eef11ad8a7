/*
 * Keeps a child widget stretched over its window and paints a pair of brackets round each
 * rectangle that the supplied function returns. Resize and layout events of the window arrive
 * through an event filter and lead to the same redraw that callers use after changing the boxes.
 */
#include "math/matrix/matrix_brackets.h"

#include <QEvent>
#include <QPainter>

namespace nb::math {
namespace {

constexpr int thickness = 2;
/// How far each bracket stands from the boxes beside it, and how far it reaches below the last row.
constexpr int besideBoxes = 5;
constexpr int belowLastRow = 8;
constexpr int aboveFirstRow = 3;
/// The short strokes at both ends, pointing into the matrix.
constexpr int stroke = 6;

} // namespace

MatrixBrackets::MatrixBrackets(QWidget& window, std::function<std::vector<QRect>()> areas)
    : QWidget(&window), areas_(std::move(areas)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    window.installEventFilter(this);
    redraw();
}

void MatrixBrackets::redraw() {
    setGeometry(parentWidget()->rect());
    // Sibling widgets created after this one would otherwise be stacked above the brackets.
    raise();
    show();
    update();
}

bool MatrixBrackets::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        redraw();
    // The base filter returns false, so the window still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void MatrixBrackets::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    for (const QRect& area : areas_()) {
        if (area.isEmpty())
            continue;
        const int top = area.top() - aboveFirstRow;
        const int height = area.bottom() + belowLastRow - top;
        const int left = area.left() - besideBoxes - thickness;
        // QRect's right() is the last column inside the area, hence the extra 1: an area from 10
        // to 109 gets bars at 3 and 115, each two wide, with five clear pixels on both sides.
        const int right = area.right() + besideBoxes + 1;
        for (const int x : {left, right}) {
            painter.drawRect(x, top, thickness, height);
            const int inward = x == left ? x : x + thickness - stroke;
            painter.drawRect(inward, top, stroke, thickness);
            painter.drawRect(inward, top + height - thickness, stroke, thickness);
        }
    }
}

} // namespace nb::math
