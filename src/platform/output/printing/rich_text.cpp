/*
 * Turns HTML into a print job. Each layout builds a document whose page is the printable area, and
 * painting a page shows one slice of that long document.
 */
#include "platform/output/printing/rich_text.h"

#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace nb::output {
namespace {

/// A document measures in the pixels of a screen.
constexpr double dotsPerPixel = dotsPerPoint * 72 / 96;

Pages layOut(const QString& html, QSizeF paper) {
    const QRectF area = printableArea(paper);
    // Shared, because the paint function outlives this call and may be copied; the copies then use
    // one document.
    const auto document = std::make_shared<QTextDocument>();
    document->setUseDesignMetrics(true);
    document->setHtml(html);
    // A pixel is 3 dots, so an area 2080 dots wide becomes about 693 pixels.
    document->setPageSize(area.size() / dotsPerPixel);

    const auto paint = [document, area](QPainter& painter, int page) {
        const QRectF slice({0, (page - 1) * document->pageSize().height()}, document->pageSize());
        // The order matters: move to the margin in dots, switch to pixels, then bring the slice's
        // top to the origin. Page 3 starts two page heights down.
        painter.translate(area.topLeft());
        painter.scale(dotsPerPixel, dotsPerPixel);
        painter.translate(-slice.topLeft());
        document->drawContents(&painter, slice);
    };
    return {paper, document->pageCount(), paint};
}

QString textOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

PrintJob richTextJob(const QString& name, const QString& html) {
    return {
        .name = name,
        .layOut = [html](QSizeF paper) { return layOut(html, paper); },
        .text = [html] { return textOf(html); },
    };
}

} // namespace nb::output
