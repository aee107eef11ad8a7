#include "platform/chart/label.h"

#include "platform/core/whole_numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace nb::chart {
namespace {

// Sizes are in pixels of the layout, so that a chart is the same on a screen and on paper.
constexpr double pixelsPerPoint = 96.0 / 72.0;
constexpr double linePerPixel = 1.4;
constexpr int smallestPixelSize = 4;
constexpr QSizeF padding{8, 2};
constexpr double cornerRadius = 3;

QFont fontFor(const TextStyle& style, double tallestLine) {
    const double pixels = std::min(style.fontSize * pixelsPerPoint, tallestLine / linePerPixel);
    QFont font(style.fontName);
    // Without contextual forms (the raised colon of a time, say), whose glyphs have no character
    // behind them, a chart printed to a file copies out as it reads.
    font.setStyleHint(QFont::SansSerif,
                      QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(qRound(pixels), smallestPixelSize));
    font.setBold(style.bold);
    return font;
}

/// The longest strip of the given thickness that fits the room in a direction.
double longestStrip(QSizeF room, QPointF direction, double thickness) {
    constexpr double leastSlope = 1e-6;
    const double across = std::max(std::abs(direction.x()), leastSlope);
    const double down = std::max(std::abs(direction.y()), leastSlope);
    const double byWidth = std::max(room.width() - thickness * down, 1.0) / across;
    const double byHeight = std::max(room.height() - thickness * across, 1.0) / down;
    return std::min(byWidth, byHeight);
}

QStringList wrapped(const QString& text, const QFontMetricsF& metrics, double width, int mostLines) {
    QStringList lines{QString()};
    for (const QString& word : text.simplified().split(' ')) {
        if (lines.back().isEmpty())
            lines.back() = word;
        else if (lines.size() < mostLines && metrics.horizontalAdvance(lines.back() + ' ' + word) > width)
            lines.append(word);
        else
            lines.back() += ' ' + word;
    }
    // A label that is a number shows it whole or as the number marker, never a part of it.
    const TextWidth measure = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
    for (QString& line : lines)
        line = isFigures(line) ? fittedText(line, width, measure)
                               : metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

} // namespace

Label::Label(const QString& text, const TextStyle& style, QSizeF room, int mostLines) : style_(style) {
    const double angle = qDegreesToRadians(static_cast<double>(style.rotation));
    direction_ = {std::cos(angle), std::sin(angle)};
    const bool lying = std::abs(direction_.x()) >= std::abs(direction_.y());
    const double thickest = lying ? room.height() : room.width();
    font_ = fontFor(style, thickest);

    const QFontMetricsF metrics(font_);
    const int lineCount = std::clamp(static_cast<int>(thickest / metrics.height()), 1, mostLines);
    const double longest = longestStrip(room, direction_, metrics.height()) - padding.width();
    lines_ = wrapped(text, metrics, longest, lineCount);

    double width = 0;
    for (const QString& line : lines_)
        width = std::max(width, metrics.horizontalAdvance(line));
    size_ = QSizeF(width, metrics.height() * static_cast<double>(lines_.size())) + padding;
}

QSizeF Label::extent() const {
    const double across = std::abs(direction_.x());
    const double down = std::abs(direction_.y());
    return {size_.width() * across + size_.height() * down, size_.width() * down + size_.height() * across};
}

QRectF Label::boundsAt(QPointF center) const {
    QRectF bounds({}, extent());
    bounds.moveCenter(center);
    return bounds;
}

void Label::paint(QPainter& painter, QPointF center) const {
    QRectF box({}, size_);
    box.moveCenter({});
    painter.save();
    painter.translate(center);
    painter.rotate(style_.rotation);
    if (style_.backColor.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style_.backColor);
        painter.drawRoundedRect(box, cornerRadius, cornerRadius);
    }
    painter.setFont(font_);
    painter.setPen(style_.foreColor);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text());
    painter.restore();
}

} // namespace nb::chart
