#pragma once

#include "platform/output/printing/pages.h"
#include "platform/output/reports/content.h"

#include <QColor>
#include <QFont>

#include <vector>

namespace nb::output {

/// One page of a report, as the things to draw on it.
struct SetPage {
    struct Fill {
        QRectF area;
        QColor color;
    };
    /// One line of text, which stands in the middle of its area's height, on the row's baseline.
    struct Text {
        QRectF area;
        QString text;
        QFont font;
        QColor color;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    std::vector<Fill> fills;
    std::vector<Text> texts;
    /// Where the report's picture goes; empty on the other pages.
    QRectF picture;
    /// How many of the report's rows have begun by the end of this page.
    size_t rowsBegun = 0;
};

/// A report broken into pages.
struct SetReport {
    /// Larger than the paper when the columns need that; the pages are then drawn smaller.
    QSizeF size;
    std::vector<SetPage> pages;
    ReportPicture picture;
};

/// Breaks a report into pages for paper of that size in dots.
SetReport typeset(const Content& content, QSizeF paper);

/// The pages, ready to be shown or printed.
Pages toPages(SetReport report);

} // namespace nb::output
