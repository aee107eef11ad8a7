#pragma once

#include <QRect>

class QFont;
class QPainter;
class QString;
class QWidget;

/// Lines of text shaped once for each font and text, then measured and drawn from that one shaping,
/// to the pixel as QFontMetrics measures them and QPainter::drawText draws them. Those shape the text
/// afresh at every call, and a window measures and draws the same few captions many times over: each
/// key measures its caption and draws it again, and a column of keys has the same caption on each.
/// Texts of more than one line, tabs, wrapping and right-to-left layout are left to Qt.
namespace nb::theme {

/// As `widget.fontMetrics().boundingRect(rect, flags, text)`.
QRect textBounds(const QWidget& widget, const QRect& rect, int flags, const QString& text);
/// As `widget.fontMetrics().size(flags, text)`.
QSize textSize(const QWidget& widget, int flags, const QString& text);
/// As `painter.drawText(rect, flags, text)`.
void drawText(QPainter& painter, const QRect& rect, int flags, const QString& text);
/// As `widget.fontMetrics().horizontalAdvance(text)`, measured once for each font and text: a window
/// measures the same entries, digits and figures in many of its boxes and lists, and again at each paint.
int textWidth(const QWidget& widget, const QString& text);

} // namespace nb::theme
