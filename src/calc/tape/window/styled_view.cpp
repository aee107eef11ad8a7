/*
 * Draws the styled tape in a scroll area that keeps no copy of the lines: painting reads them from
 * the tape store. follow() measures the roll again, scrolls to its growing end and asks for a
 * repaint, so it has to run after the roll has changed. The store is held by reference and must
 * outlive the view.
 */
#include "calc/tape/window/styled_view.h"

#include "calc/tape/line_colors.h"
#include "calc/tape/tape_store.h"
#include "calc/tape/window/line_painter.h"
#include "platform/ui/theme/theme.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

namespace nb::calc {
namespace {

constexpr double textPoints = 9;
constexpr int sideMargin = 8;
constexpr int endMargin = 4;

} // namespace

class StyledView::Area : public QAbstractScrollArea {
public:
    explicit Area(const TapeStore& tape) : tape_(tape) { setFont(theme::fixedFont(textPoints)); }

    void showNewest() {
        QScrollBar& bar = *verticalScrollBar();
        // Twenty lines of 16 pixels make 20 * 16 + 2 * 4 = 328, so in a viewport 100 high the bar
        // runs to 228. A tape that fits gets the range 0 to 0.
        const int length = tape_.styledRoll().count() * lineHeight() + 2 * endMargin;
        bar.setRange(0, std::max(0, length - viewport()->height()));
        bar.setSingleStep(lineHeight());
        bar.setPageStep(viewport()->height());
        bar.setValue(tape_.styledRoll().growingEnd() == TapeEnd::Top ? 0 : bar.maximum());
        // The bar's value may not change, as when it stays 0 at the top end, so the repaint is
        // asked for here.
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { showNewest(); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.setFont(font());
        painter.fillRect(viewport()->rect(), line_colors::paper);
        const int height = lineHeight();
        const int scrolled = verticalScrollBar()->value() - endMargin;
        // With the bar at 50 and lines of 16, scrolled is 46, position 2 and the first top -14, so
        // a line cut by the upper edge is still drawn. At 0, -4 / 16 gives 0 and the margin of 4
        // shows.
        int position = scrolled / height;
        QRect line(sideMargin, position * height - scrolled, viewport()->width() - 2 * sideMargin, height);
        for (; position < tape_.styledRoll().count() && line.top() < viewport()->height(); ++position) {
            paintStyledLine(painter, line, tape_.styledLine(position));
            line.translate(0, height);
        }
    }

private:
    int lineHeight() const { return static_cast<int>(styledLineHeight(QFontMetricsF(font()))); }

    const TapeStore& tape_;
};

StyledView::StyledView(Container& parent, const QString& name, const TapeStore& tape)
    : Control(parent, name, new Area(tape)) {
    widget()->setAccessibleName("Enhanced paper tape");
}

StyledView::Area& StyledView::area() const {
    return *static_cast<Area*>(widget());
}

void StyledView::follow() {
    area().showNewest();
}

void StyledView::scrollBy(int pixels) {
    QScrollBar& bar = *area().verticalScrollBar();
    // The bar holds the value within its range, so a scroll past either end stops there.
    bar.setValue(bar.value() + pixels);
}

} // namespace nb::calc
