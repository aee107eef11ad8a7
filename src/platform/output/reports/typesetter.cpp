/*
 * Breaks a report into pages and paints them. Typesetter walks the rows in two modes through the
 * same code: planning goes through them all and notes a PageStart at each break, while setting
 * replays from one PageStart and ends at the next break. The two must come to the same breaks, or
 * lines would be lost or doubled between pages. SetReport shares the content, sheet, frame and
 * starts, and toPages sets each page anew when it is to be painted.
 */
#include "platform/output/reports/typesetter.h"

#include "platform/core/date_text.h"
#include "platform/output/reports/column_widths.h"
#include "platform/output/reports/style.h"
#include "platform/ui/long_work.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <numeric>

namespace nb::output {
namespace {

using namespace style;

constexpr double footHeight = 26 * dotsPerPoint;
constexpr double factGap = 26 * dotsPerPoint;
/// A longer row may be split between pages.
constexpr int linesKeptTogether = 4;
/// A picture takes a page of its own when less than this share of one is left.
constexpr double leastPictureShare = 0.4;

/// Where a page begins: the row that it begins with, and how things stood then.
struct PageStart {
    RowPlace place;
    /// The row's first line on this page, when it goes on from the page before.
    int firstLine = 0;
    // Rows begun on earlier pages, so that a page set by itself carries on the same count.
    size_t rowsBegun = 0;
    /// The pages after the first repeat the heads, but one begun for the picture alone does not.
    bool withHead = false;
    // The rows are over by then, so run goes straight to the picture.
    bool forPicture = false;
};

/// The measures that every page shares.
struct Frame {
    std::vector<double> widths;
    QSizeF size;
    // The room for title, rows and picture; the foot stands below its bottom edge.
    QRectF body;
};

Frame frameOf(const Content& content, const Sheet& sheet, QSizeF paper) {
    Frame frame;
    const QRectF area = printableArea(paper);
    frame.widths = columnWidths(content, sheet, area.width());
    const double tableWidth = std::accumulate(frame.widths.begin(), frame.widths.end(), 0.0);
    // Columns too wide for the paper enlarge the page both ways. A table of 1500 dots in an area
    // of 1000 gives 1.5, and the body becomes 1500 wide; a narrower table leaves the factor at 1.
    const double enlargement = std::max(1.0, tableWidth / area.width());
    frame.size = paper * enlargement;
    frame.body = {area.topLeft() * enlargement, area.size() * enlargement};
    frame.body.setBottom(frame.body.bottom() - footHeight);
    return frame;
}

/// Lays a report out page by page. Planning walks every row and notes where each page begins; setting
/// a page begins where it does and stops where it ends.
class Typesetter {
public:
    Typesetter(const Content& content, const Sheet& sheet, const Frame& frame)
        : content_(content), sheet_(sheet), widths_(frame.widths), body_(frame.body) {}

    /// Where each page begins.
    void plan(std::vector<PageStart>& starts) {
        // A list to add to is what marks planning: beginPage looks at it to choose between going
        // on and stopping.
        starts_ = &starts;
        starts.emplace_back();
        LongWork work;
        // A copy, because starts grows during the run and a reference into it could be left
        // dangling.
        const PageStart first = starts.front();
        run(first, 0, &work);
    }

    // Here starts_ stays null, so the first break ends the run. Neither stopped_ nor the moved
    // page is restored, so one Typesetter sets one page.
    SetPage set(const PageStart& start, int index, int pageCount) {
        run(start, index, nullptr);
        setFoot(index, pageCount);
        return std::move(page_);
    }

private:
    /// A cell broken into lines, and where they stand.
    struct Slot {
        QStringList lines;
        double left;
        double width;
        // Points into the sheet, which must outlive the slot.
        const Type* type;
        QColor color;
        Qt::Alignment alignment;
    };

    void run(const PageStart& start, int index, LongWork* work) {
        pageIndex_ = index;
        rowsBegun_ = start.rowsBegun;
        page_ = {};
        y_ = body_.top();
        noteRowsBegun();
        if (index == 0) {
            setTitle();
            setFacts();
            setHead();
        } else if (start.withHead) {
            setHead();
        }
        RowCursor cursor = content_.rows.from(start.place);
        if (!start.forPicture) {
            // The row that began a later page stands on it without being weighed again.
            bool mayMove = index == 0;
            int firstLine = start.firstLine;
            while (!stopped_) {
                if (work)
                    work->check();
                // Taken before next() moves the cursor on, since a break at this row must lead
                // back to the row itself.
                const RowPlace here = cursor.place();
                const ReportRow* row = cursor.next();
                if (!row)
                    break;
                // Only the first row gets the line to go on from and the ban on moving; the
                // exchanges leave 0 and true for the rows after it.
                setRow(*row, here, std::exchange(firstLine, 0), std::exchange(mayMove, true));
            }
        }
        if (!stopped_)
            setPicture(cursor.place(), start.forPicture);
    }

    SetPage& page() { return page_; }
    double roomLeft() const { return body_.bottom() - y_; }

    // Must follow each change of page or count, because a new page starts out with a count of 0.
    void noteRowsBegun() { page_.rowsBegun = rowsBegun_; }

    /// Begins the next page; false when only one page is being set, which ends here.
    bool beginPage(PageStart start) {
        if (!starts_) {
            stopped_ = true;
            return false;
        }
        ++pageIndex_;
        starts_->push_back(std::move(start));
        // Planning drops the finished page; only where it began is kept.
        page_ = {};
        y_ = body_.top();
        noteRowsBegun();
        return true;
    }

    bool continueOnNextPage(const RowPlace& place, int firstLine) {
        if (!beginPage({place, firstLine, rowsBegun_, true, false}))
            return false;
        setHead();
        return true;
    }

    // Leaves y_ where it is, so that a line can be laid over a band. An invalid colour means no
    // fill.
    void fillAcross(double height, const QColor& color) {
        if (color.isValid())
            page().fills.push_back({{body_.left(), y_, body_.width(), height}, color});
    }

    void setLines(const QString& text, const Type& type, const QColor& color) {
        if (text.isEmpty())
            return;
        for (const QString& line : type.wrap(text, body_.width())) {
            page().texts.push_back(
                {{body_.left(), y_, body_.width(), type.lineHeight}, line, type.font, color});
            y_ += type.lineHeight;
        }
    }

    void setTitle() {
        if (content_.title.isEmpty() && content_.subtitle.isEmpty())
            return;
        setLines(content_.title, sheet_.title, ink);
        setLines(content_.subtitle, sheet_.subtitle, quietInk);
        y_ += cellPadding;
        fillAcross(thickLine, accent);
        y_ += sectionGap;
    }

    /// The facts stand side by side, each under its caption, in as many lines as they need.
    void setFacts() {
        const Type& caption = sheet_.caption;
        const Type& fact = sheet_.fact;
        double left = body_.left();
        double height = 0;
        for (const auto& [name, text] : content_.facts) {
            const QStringList lines = fact.wrap(text, body_.width());
            // The width of the text before wrapping, held to the body, so a long fact gets a line
            // of its own.
            const double width = std::min(body_.width(), std::max(caption.widthOf(name), fact.widthOf(text)));
            // A height of 0 means that nothing stands on this line yet, so moving down would gain
            // nothing. In a body of 1000, a fact 300 wide that would begin at 800 goes to the next
            // line.
            if (left + width > body_.right() && height > 0) {
                left = body_.left();
                y_ += std::exchange(height, 0);
            }
            QRectF area(left, y_, width, caption.lineHeight);
            page().texts.push_back({area, name, caption.font, quietInk});
            for (const QString& line : lines) {
                area = {area.bottomLeft(), QSizeF(width, fact.lineHeight)};
                page().texts.push_back({area, line, fact.font, ink});
            }
            // The deepest fact sets the height of the whole line, gap included.
            height = std::max(height, area.bottom() - y_ + sectionGap);
            left += width + factGap;
        }
        y_ += height;
    }

    std::vector<Slot> slotsOf(const ReportRow& row) const {
        const RowStyle& style = sheet_.of(row.kind);
        // Without column widths the text runs the full width of the body.
        const double padding = widths_.empty() ? 0 : cellPadding;
        std::vector<Slot> result;
        double left = body_.left();
        for (size_t column = 0; column < row.cells.size(); ++column) {
            const Cell& cell = row.cells[column];
            const bool isNumeric = row.hasColumns() && content_.isNumeric[column];
            const Type& type = isNumeric ? style.figures : style.words;
            const double width = (row.hasColumns() ? widths_[column] : body_.width()) - 2 * padding;
            // Figures stay on one line however narrow the column; the head above them may still
            // wrap.
            const bool mayWrap = !isNumeric || row.kind == RowKind::Head;
            result.push_back({mayWrap ? type.wrap(cell.text, width) : QStringList{cell.text}, left + padding,
                              width, &type, cell.isRed ? redInk : style.color,
                              isNumeric ? Qt::AlignRight : Qt::AlignLeft});
            // The padding taken off the width is added back, to land on the next column's edge.
            left += width + 2 * padding;
        }
        return result;
    }

    static int lineCount(const std::vector<Slot>& cells) {
        // Starts at 1, so that a row of empty cells still takes up a line.
        qsizetype count = 1;
        for (const Slot& slot : cells)
            count = std::max(count, slot.lines.size());
        return static_cast<int>(count);
    }

    static QColor fillOf(const ReportRow& row) {
        // Head and total come first, so highlighting or shading does not change them.
        if (row.kind == RowKind::Head || row.kind == RowKind::Total)
            return headFill;
        if (row.isHighlighted)
            return highlight;
        return row.isShaded ? shade : QColor();
    }

    /// Sets the lines from `first` up to but without `end`.
    void setBand(const ReportRow& row, const std::vector<Slot>& cells, int first, int end) {
        const RowStyle& style = sheet_.of(row.kind);
        // The words' line height serves the figures too, which keeps the lines of all cells level.
        const double lineHeight = style.words.lineHeight;
        const double height = style.above + (end - first) * lineHeight + style.below;
        fillAcross(height, fillOf(row));
        // Put in after the band's fill and before y_ moves, so the line lies on top of the band at
        // its upper edge.
        if (row.kind == RowKind::Subtotal || row.kind == RowKind::Total)
            fillAcross(thinLine, row.kind == RowKind::Total ? accent : rule);
        for (const Slot& slot : cells) {
            for (int line = first; line < end && line < slot.lines.size(); ++line) {
                // Counted from `first`, so a row that goes on begins at the top of its new band.
                const QRectF area(slot.left, y_ + style.above + (line - first) * lineHeight, slot.width,
                                  lineHeight);
                page().texts.push_back({area, slot.lines[line], slot.type->font, slot.color, slot.alignment});
            }
        }
        y_ += height;
        if (row.kind == RowKind::Group || row.kind == RowKind::Heading) {
            fillAcross(thinLine, rule);
            y_ += thinLine;
        }
    }

    void setHead() {
        if (content_.head.cells.empty())
            return;
        const std::vector<Slot> cells = slotsOf(content_.head);
        setBand(content_.head, cells, 0, lineCount(cells));
    }

    int linesThatFit(const RowStyle& style) const {
        // With 100 dots left, 5 above, 5 below and lines of 20, 90 / 20 gives 4 lines. Too little
        // room gives 0 or less, which callers must allow for.
        return static_cast<int>((roomLeft() - style.above - style.below) / style.words.lineHeight);
    }

    /// Sets a row from its line `fromLine` on; one that begins here may first move to the next page.
    void setRow(const ReportRow& row, const RowPlace& place, int fromLine, bool mayMove) {
        const RowStyle& style = sheet_.of(row.kind);
        const std::vector<Slot> cells = slotsOf(row);
        const int count = lineCount(cells);
        if (fromLine == 0) {
            // Room for the start of the next row, measured in this row's own lines. A heading of
            // one line asks for 1 + 5 = 6 lines, while a values row of ten lines asks for only 4
            // and is split later.
            const int linesToFollow = style.keepsWithNext ? linesKeptTogether + 1 : 0;
            if (mayMove && linesThatFit(style) < std::min(count, linesKeptTogether) + linesToFollow &&
                !continueOnNextPage(place, 0))
                return;
            // A row that goes on from the page before was counted there.
            ++rowsBegun_;
            noteRowsBegun();
        }
        for (int first = fromLine; first < count;) {
            if (first > fromLine && !continueOnNextPage(place, first))
                return;
            const int end = first + std::clamp(linesThatFit(style), 1, count - first);
            setBand(row, cells, first, end);
            first = end;
        }
    }

    void setPicture(const RowPlace& end, bool onItsOwnPage) {
        if (!content_.picture.paint || content_.picture.size.isEmpty())
            return;
        // A page begun for the picture is not weighed again and gets no gap, just as planning left
        // it.
        if (!onItsOwnPage) {
            if (!content_.rows.isEmpty())
                y_ += sectionGap;
            if (roomLeft() < leastPictureShare * body_.height() &&
                !beginPage({end, 0, rowsBegun_, false, true}))
                return;
        }
        // Fills the room left without changing the shape, and may enlarge: a picture of 400 by 200
        // in a room of 1000 by 300 becomes 600 by 300.
        const QSizeF size = content_.picture.size.scaled(body_.width(), roomLeft(), Qt::KeepAspectRatio);
        page().picture = {QPointF(body_.center().x() - size.width() / 2, y_), size};
    }

    // Called after run, as the number of pages is known only once planning is done.
    void setFoot(int index, int pageCount) {
        const Type& type = sheet_.caption;
        const QRectF area(body_.left(), body_.bottom() + footHeight - type.lineHeight, body_.width(),
                          type.lineHeight);
        // Half the width for the centred title leaves a quarter on each side for the date and the
        // page number. Line breaks in it become spaces.
        const QString title =
            type.metrics.elidedText(content_.title.simplified(), Qt::ElideRight, area.width() / 2);
        const QString number = QString("Page %1 of %2").arg(index + 1).arg(pageCount);

        page_.fills.push_back({{area.left(), area.top() - cellPadding / 2, area.width(), thinLine}, rule});
        page_.texts.push_back({area, dateTimeText(content_.made), type.font, quietInk, Qt::AlignLeft});
        page_.texts.push_back({area, title, type.font, quietInk, Qt::AlignHCenter});
        page_.texts.push_back({area, number, type.font, quietInk, Qt::AlignRight});
    }

    // These three are references, so the caller must keep the content, sheet and frame alive.
    const Content& content_;
    const Sheet& sheet_;
    const std::vector<double>& widths_;
    QRectF body_;
    /// Only while planning.
    std::vector<PageStart>* starts_ = nullptr;
    SetPage page_;
    int pageIndex_ = 0;
    bool stopped_ = false;
    double y_ = 0;
    size_t rowsBegun_ = 0;
};

void paintPicture(QPainter& painter, const ReportPicture& picture, const QRectF& area) {
    // The width alone gives the scale, because setPicture kept the picture's proportions.
    const double scale = area.width() / picture.size.width();
    // Without save and restore, the clip and scale would carry over to the fills and texts painted
    // next.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    picture.paint(painter);
    painter.restore();
}

/// Texts of different fonts in one row share a baseline: each is centred by its capitals.
void paintText(QPainter& painter, const SetPage::Text& text) {
    painter.setFont(text.font);
    painter.setPen(text.color);
    const QFontMetricsF metrics(text.font);
    const double width = metrics.horizontalAdvance(text.text);
    double left = text.area.left();
    if (text.alignment & Qt::AlignRight)
        left = text.area.right() - width;
    else if (text.alignment & Qt::AlignHCenter)
        left = text.area.center().x() - width / 2;
    // The baseline lies half a capital's height below the middle: with the middle at 50 and
    // capitals of 14, it is at 57 and they reach up to 43.
    painter.drawText(QPointF(left, text.area.center().y() + metrics.capHeight() / 2), text.text);
}

void paintPage(QPainter& painter, const SetPage& page, const ReportPicture& picture) {
    if (!page.picture.isEmpty())
        paintPicture(painter, picture, page.picture);
    // Fills go before texts, which they would otherwise cover.
    for (const SetPage::Fill& fill : page.fills)
        painter.fillRect(fill.area, fill.color);
    for (const SetPage::Text& text : page.texts)
        paintText(painter, text);
}

} // namespace

struct SetReport::Plan {
    // The sheet is made from the stored content, so content must stay declared before it.
    explicit Plan(Content laidOut) : content(std::move(laidOut)), sheet(content) {}

    Content content;
    Sheet sheet;
    Frame frame;
    std::vector<PageStart> starts;
};

int SetReport::pageCount() const {
    return static_cast<int>(plan_->starts.size());
}

SetPage SetReport::page(int index) const {
    const Plan& plan = *plan_;
    // An index out of range throws from at().
    const PageStart& start = plan.starts.at(static_cast<size_t>(index));
    return Typesetter(plan.content, plan.sheet, plan.frame).set(start, index, pageCount());
}

SetReport typeset(Content content, QSizeF paper) {
    auto plan = std::make_shared<SetReport::Plan>(std::move(content));
    // The frame must be ready before planning, which takes its widths and body from it.
    plan->frame = frameOf(plan->content, plan->sheet, paper);
    Typesetter(plan->content, plan->sheet, plan->frame).plan(plan->starts);
    SetReport report;
    report.size = plan->frame.size;
    report.picture = plan->content.picture;
    report.plan_ = std::move(plan);
    return report;
}

Pages toPages(SetReport report) {
    // Copies of the function share this one report, which lives as long as any of them.
    const auto kept = std::make_shared<const SetReport>(std::move(report));
    // Pages are numbered from 1 here but from 0 in SetReport.
    return {kept->size, kept->pageCount(),
            [kept](QPainter& painter, int page) { paintPage(painter, kept->page(page - 1), kept->picture); }};
}

} // namespace nb::output
