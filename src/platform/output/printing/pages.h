#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace nb::output {

/// Pages are measured in dots, which are fine enough for fonts to scale without changing a line.
inline constexpr double dotsPerPoint = 4;

/// Something laid out on sheets of paper.
struct Pages {
    /// In dots.
    QSizeF size;
    int count = 1;
    /// Draws one page; pages count from 1.
    std::function<void(QPainter&, int page)> paint;

    /// Draws a page so that it fills the width of `area`.
    void paintInto(QPainter& painter, const QRectF& area, int page) const;
};

/// Something that can be previewed and printed.
struct PrintJob {
    QString name;
    bool landscape = false;
    /// Lays it out for paper of that size in dots. The user may choose other paper than the preview's.
    std::function<Pages(QSizeF paper)> layOut;
    /// What it says, for scripts and screen readers.
    std::function<QString()> text;
};

/// The part of a sheet inside its margins.
QRectF printableArea(QSizeF paper);

} // namespace nb::output
