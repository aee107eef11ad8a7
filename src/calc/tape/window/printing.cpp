/*
 * Offers the tape for printing in two forms. The plain text goes through a report layout that is
 * registered under a name and later opened by it, so addTapeLayout has to come before
 * previewTapeText. The styled tape is laid out here, line by line, from a snapshot.
 */
#include "calc/tape/window/printing.h"

#include "calc/tape/tape_store.h"
#include "calc/tape/window/line_painter.h"
#include "platform/output/printing/printing.h"
#include "platform/output/reports/reports.h"
#include "platform/ui/captions.h"
#include "platform/ui/theme/theme.h"

#include <QPainter>

#include <algorithm>

namespace nb::calc {
namespace {

constexpr const char* textLayout = "PTPrint";
constexpr double printedPoints = 11;

output::Pages layOut(const std::vector<TapeLine>& lines, QSizeF paper) {
    QFont font = theme::fixedFont();
    font.setPixelSize(qRound(printedPoints * output::dotsPerPoint));
    const double height = styledLineHeight(QFontMetricsF(font));
    const QRectF area = output::printableArea(paper);
    const int count = static_cast<int>(lines.size());
    // At least one line per page, since the page count divides by this number.
    const int perPage = std::max(1, static_cast<int>(area.height() / height));

    // Captures by value, so the painter function keeps its own lines and font after layOut has
    // returned.
    const auto paint = [=](QPainter& painter, int page) {
        painter.setFont(font);
        QRectF row(area.topLeft(), QSizeF(area.width(), height));
        // Pages count from 1: with 50 lines per page and 120 lines, page 3 draws indexes 100 to
        // 119.
        for (int index = (page - 1) * perPage; index < std::min(count, page * perPage); ++index) {
            paintStyledLine(painter, row, lines[index]);
            row.translate(0, height);
        }
    };
    // Rounds up, so 120 lines at 50 per page give 169 / 50 = 3 pages. An empty tape still gives
    // one blank page.
    return {paper, std::max(1, (count + perPage - 1) / perPage), paint};
}

} // namespace

void addTapeLayout(Context& context, const TapeStore& tape) {
    output::addLayout(context, {.name = textLayout,
                                .title = "Paper Tape",
                                .table = tape.table().name(),
                                .note = "Tape",
                                .fixedFont = true});
}

void previewTapeText(Context& context, const TapeStore& tape) {
    output::printReport(context, textLayout, {.table = &tape.table()});
}

void previewStyledTape(Context& context, const TapeStore& tape) {
    // A copy, because a script's timer may write to the tape while the preview is open.
    std::vector<TapeLine> lines;
    for (int position = 0; position < tape.styledRoll().count(); ++position)
        lines.push_back(tape.styledLine(position));
    output::previewAndPrint(context, {.name = "PaperTape",
                                      .layOut = [lines](QSizeF paper) { return layOut(lines, paper); },
                                      .text = [text = tape.text()] { return withPlainLineEnds(text); }});
}

} // namespace nb::calc
