/*
 * Lays sheets out in a column and scrolls over them. `arrangeSheets` derives the sheet size from
 * the zoom and the viewport, then sets the scroll bars to match; it runs again whenever either
 * changes. Painting, `currentPage` and `goToPage` all work from the bar's value and `pitch`, the
 * distance from one sheet's top to the next.
 */
#include "platform/output/printing/page_view.h"

#include "platform/ui/theme/colors.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace nb::output {
namespace {

constexpr int gap = 18;
constexpr int scrollStep = 32;
constexpr double screenPixelsPerPoint = 96.0 / 72;
constexpr QColor desk{214, 218, 226};
constexpr QColor shadow{190, 195, 205};

void setExtent(QScrollBar& bar, int content, int visible) {
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(scrollStep);
}

} // namespace

PageView::PageView(Pages pages) : pages_(std::move(pages)) {
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the sheets are fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int PageView::currentPage() const {
    const QScrollBar& bar = *verticalScrollBar();
    // At the very end the last page counts as current, even if the reading line has not reached
    // it.
    if (bar.value() > 0 && bar.value() == bar.maximum())
        return pages_.count;
    // The line lies half a view down, or half a pitch if that is less. With a pitch of 1000 and a
    // view 600 high, page 2 begins at a bar value of 700.
    const int readingLine = bar.value() + std::min(viewport()->height(), pitch()) / 2;
    return std::min(readingLine / pitch() + 1, pages_.count);
}

void PageView::goToPage(int page) {
    verticalScrollBar()->setValue((std::clamp(page, 1, pages_.count) - 1) * pitch());
}

void PageView::setZoom(Zoom zoom) {
    zoom_ = zoom;
    arrangeSheets();
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    // Sheets before this one end at or above the top of the view.
    for (int page = verticalScrollBar()->value() / pitch() + 1; page <= pages_.count; ++page) {
        const QRect sheet = sheetOf(page);
        if (sheet.top() > viewport()->height())
            break;
        painter.fillRect(sheet.adjusted(-1, -1, 1, 2), shadow);
        painter.fillRect(sheet, colors::white);
        pages_.paintInto(painter, sheet, page);
    }
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    arrangeSheets();
}

void PageView::scrollContentsBy(int /*across*/, int /*down*/) {
    viewport()->update();
    if (scrolled)
        scrolled();
}

double PageView::pixelsPerDot() const {
    // At a factor of 1 a dot is a third of a pixel: 2400 dots, or 600 points, take 800 pixels.
    if (zoom_.fit == Zoom::Fit::None)
        return zoom_.factor * screenPixelsPerPoint / dotsPerPoint;
    const double across = (viewport()->width() - 2 * gap) / pages_.size.width();
    const double down = (viewport()->height() - 2 * gap) / pages_.size.height();
    return zoom_.fit == Zoom::Fit::Width ? across : std::min(across, down);
}

void PageView::arrangeSheets() {
    // Measured with the old pitch, before `sheet_` changes, to keep the reader's place: 1250 at a
    // pitch of 500 is 2.5 pages, which becomes 2000 at a pitch of 800.
    const double pagesScrolled = static_cast<double>(verticalScrollBar()->value()) / pitch();
    // A view smaller than its gaps gives a negative scale; the minimum keeps the sheet a valid
    // size.
    sheet_ = (pages_.size * pixelsPerDot()).toSize().expandedTo({1, 1});
    setExtent(*horizontalScrollBar(), sheet_.width() + 2 * gap, viewport()->width());
    setExtent(*verticalScrollBar(), pages_.count * pitch() + gap, viewport()->height());
    // Must follow the new range, since a scroll bar clamps its value to the range it has.
    verticalScrollBar()->setValue(qRound(pagesScrolled * pitch()));
    viewport()->update();
}

int PageView::pitch() const {
    return sheet_.height() + gap;
}

QRect PageView::sheetOf(int page) const {
    const int left = std::max(gap, (viewport()->width() - sheet_.width()) / 2);
    const int top = gap + (page - 1) * pitch();
    return {QPoint(left - horizontalScrollBar()->value(), top - verticalScrollBar()->value()), sheet_};
}

} // namespace nb::output
