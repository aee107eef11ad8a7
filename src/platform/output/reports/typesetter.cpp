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

class Typesetter {
public:
    Typesetter(const Content& content, QSizeF paper) : content_(content), sheet_(content) {
        const QRectF area = printableArea(paper);
        widths_ = columnWidths(content, sheet_, area.width());
        const double tableWidth = std::accumulate(widths_.begin(), widths_.end(), 0.0);
        const double enlargement = std::max(1.0, tableWidth / area.width());
        report_.size = paper * enlargement;
        report_.picture = content.picture;
        body_ = {area.topLeft() * enlargement, area.size() * enlargement};
        body_.setBottom(body_.bottom() - footHeight);
    }

    SetReport run() {
        beginPage();
        setTitle();
        setFacts();
        setHead();
        LongWork work;
        for (const ReportRow& row : content_.rows) {
            work.check();
            setRow(row);
        }
        setPicture();
        for (size_t index = 0; index < report_.pages.size(); ++index)
            setFoot(index);
        return std::move(report_);
    }

private:
    /// A cell broken into lines, and where they stand.
    struct Slot {
        QStringList lines;
        double left;
        double width;
        const Type* type;
        QColor color;
        Qt::Alignment alignment;
    };

    SetPage& page() { return report_.pages.back(); }
    double roomLeft() const { return body_.bottom() - y_; }

    void beginPage() {
        report_.pages.emplace_back().rowsBegun = rowsBegun_;
        y_ = body_.top();
    }

    void continueOnNextPage() {
        beginPage();
        setHead();
    }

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
            const double width = std::min(body_.width(), std::max(caption.widthOf(name), fact.widthOf(text)));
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
            height = std::max(height, area.bottom() - y_ + sectionGap);
            left += width + factGap;
        }
        y_ += height;
    }

    std::vector<Slot> slotsOf(const ReportRow& row) const {
        const RowStyle& style = sheet_.of(row.kind);
        const double padding = widths_.empty() ? 0 : cellPadding;
        std::vector<Slot> result;
        double left = body_.left();
        for (size_t column = 0; column < row.cells.size(); ++column) {
            const Cell& cell = row.cells[column];
            const bool isNumeric = row.hasColumns() && content_.isNumeric[column];
            const Type& type = isNumeric ? style.figures : style.words;
            const double width = (row.hasColumns() ? widths_[column] : body_.width()) - 2 * padding;
            const bool mayWrap = !isNumeric || row.kind == RowKind::Head;
            result.push_back({mayWrap ? type.wrap(cell.text, width) : QStringList{cell.text}, left + padding,
                              width, &type, cell.isRed ? redInk : style.color,
                              isNumeric ? Qt::AlignRight : Qt::AlignLeft});
            left += width + 2 * padding;
        }
        return result;
    }

    static int lineCount(const std::vector<Slot>& cells) {
        qsizetype count = 1;
        for (const Slot& slot : cells)
            count = std::max(count, slot.lines.size());
        return static_cast<int>(count);
    }

    static QColor fillOf(const ReportRow& row) {
        if (row.kind == RowKind::Head || row.kind == RowKind::Total)
            return headFill;
        if (row.isHighlighted)
            return highlight;
        return row.isShaded ? shade : QColor();
    }

    /// Sets the lines from `first` up to but without `end`.
    void setBand(const ReportRow& row, const std::vector<Slot>& cells, int first, int end) {
        const RowStyle& style = sheet_.of(row.kind);
        const double lineHeight = style.words.lineHeight;
        const double height = style.above + (end - first) * lineHeight + style.below;
        fillAcross(height, fillOf(row));
        if (row.kind == RowKind::Subtotal || row.kind == RowKind::Total)
            fillAcross(thinLine, row.kind == RowKind::Total ? accent : rule);
        for (const Slot& slot : cells) {
            for (int line = first; line < end && line < slot.lines.size(); ++line) {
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
        return static_cast<int>((roomLeft() - style.above - style.below) / style.words.lineHeight);
    }

    void setRow(const ReportRow& row) {
        const RowStyle& style = sheet_.of(row.kind);
        const std::vector<Slot> cells = slotsOf(row);
        const int count = lineCount(cells);
        const int linesToFollow = style.keepsWithNext ? linesKeptTogether + 1 : 0;
        if (linesThatFit(style) < std::min(count, linesKeptTogether) + linesToFollow)
            continueOnNextPage();

        page().rowsBegun = ++rowsBegun_;
        for (int first = 0; first < count;) {
            if (first > 0)
                continueOnNextPage();
            const int end = first + std::clamp(linesThatFit(style), 1, count - first);
            setBand(row, cells, first, end);
            first = end;
        }
    }

    void setPicture() {
        if (!content_.picture.paint || content_.picture.size.isEmpty())
            return;
        if (!content_.rows.empty())
            y_ += sectionGap;
        if (roomLeft() < leastPictureShare * body_.height())
            beginPage();
        const QSizeF size = content_.picture.size.scaled(body_.width(), roomLeft(), Qt::KeepAspectRatio);
        page().picture = {QPointF(body_.center().x() - size.width() / 2, y_), size};
    }

    void setFoot(size_t index) {
        const Type& type = sheet_.caption;
        const QRectF area(body_.left(), body_.bottom() + footHeight - type.lineHeight, body_.width(),
                          type.lineHeight);
        const QString title =
            type.metrics.elidedText(content_.title.simplified(), Qt::ElideRight, area.width() / 2);
        const QString number = QString("Page %1 of %2").arg(index + 1).arg(report_.pages.size());

        SetPage& footed = report_.pages[index];
        footed.fills.push_back({{area.left(), area.top() - cellPadding / 2, area.width(), thinLine}, rule});
        footed.texts.push_back({area, dateTimeText(content_.made), type.font, quietInk, Qt::AlignLeft});
        footed.texts.push_back({area, title, type.font, quietInk, Qt::AlignHCenter});
        footed.texts.push_back({area, number, type.font, quietInk, Qt::AlignRight});
    }

    const Content& content_;
    const Sheet sheet_;
    std::vector<double> widths_;
    QRectF body_;
    SetReport report_;
    double y_ = 0;
    size_t rowsBegun_ = 0;
};

void paintPicture(QPainter& painter, const ReportPicture& picture, const QRectF& area) {
    const double scale = area.width() / picture.size.width();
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
    painter.drawText(QPointF(left, text.area.center().y() + metrics.capHeight() / 2), text.text);
}

void paintPage(QPainter& painter, const SetPage& page, const ReportPicture& picture) {
    if (!page.picture.isEmpty())
        paintPicture(painter, picture, page.picture);
    for (const SetPage::Fill& fill : page.fills)
        painter.fillRect(fill.area, fill.color);
    for (const SetPage::Text& text : page.texts)
        paintText(painter, text);
}

} // namespace

SetReport typeset(const Content& content, QSizeF paper) {
    return Typesetter(content, paper).run();
}

Pages toPages(SetReport report) {
    const auto kept = std::make_shared<const SetReport>(std::move(report));
    return {kept->size, static_cast<int>(kept->pages.size()), [kept](QPainter& painter, int page) {
                paintPage(painter, kept->pages.at(page - 1), kept->picture);
            }};
}

} // namespace nb::output
