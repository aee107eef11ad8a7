#pragma once

#include "platform/output/printing/pages.h"
#include "platform/output/reports/content.h"

#include <QColor>
#include <QFont>

#include <memory>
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

/// A report broken into pages. It keeps where each page begins rather than what is on it, so that a
/// report of any length takes little memory: a page is set again each time it is asked for.
class SetReport {
public:
    /// Larger than the paper when the columns need that; the pages are then drawn smaller.
    QSizeF size;
    ReportPicture picture;

    int pageCount() const;
    /// One page, counting from 0.
    SetPage page(int index) const;

private:
    friend SetReport typeset(Content content, QSizeF paper);
    struct Plan;
    std::shared_ptr<const Plan> plan_;
};

/// Breaks a report into pages for paper of that size in dots. It walks every row once; Escape stops it.
SetReport typeset(Content content, QSizeF paper);

/// The pages, ready to be shown or printed.
Pages toPages(SetReport report);

} // namespace nb::output
