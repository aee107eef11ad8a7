#pragma once

#include "platform/chart/look.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPainter;

namespace nb::chart {

/// A text in its style, wrapped, shortened or shrunk until it fits the room it was given.
class Label {
public:
    Label(const QString& text, const TextStyle& style, QSizeF room, int mostLines = 1);

    /// The text as it is drawn.
    QString text() const { return lines_.join('\n'); }

    /// The size along and across the line of writing.
    QSizeF size() const { return size_; }

    /// The direction of the writing, as a vector of length 1.
    QPointF direction() const { return direction_; }

    /// The size of the upright rectangle around the rotated text.
    QSizeF extent() const;

    /// That rectangle when the label is centred on a point.
    QRectF boundsAt(QPointF center) const;

    /// Draws the text on its background.
    void paint(QPainter& painter, QPointF center) const;

private:
    TextStyle style_;
    QPointF direction_;
    QFont font_;
    QStringList lines_;
    QSizeF size_;
};

} // namespace nb::chart
