#include "platform/output/reports/style.h"

#include "platform/ui/theme/theme.h"

#include <QTextLayout>

namespace nb::output::style {
namespace {

constexpr double leading = 1.35;
constexpr double bodyPoints = 9;
constexpr double smallPoints = 8;

QFont onPaper(QFont font, double points, QFont::Weight weight) {
    // A size in pixels and no hinting make a text as wide on a printer as in the preview.
    font.setPixelSize(qRound(points * dotsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    // The typeface's contextual forms (the raised colon of a time, say) are glyphs without a
    // character behind them, so a reader copying from the page would get blanks in their place.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setWeight(weight);
    return font;
}

QStringList brokenLines(const QString& paragraph, const QFont& font, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        lines += text.endsWith(' ') ? text.chopped(1) : text;
    }
    layout.endLayout();
    return lines;
}

/// One row of the table of styles; its lengths are in points.
struct RowLook {
    RowKind kind;
    double points;
    QFont::Weight weight;
    QColor color;
    double above;
    double below;
    bool keepsWithNext = false;
};

constexpr RowLook rowLooks[] = {
    {RowKind::Head, smallPoints, QFont::DemiBold, accent, 4.5, 4.5, true},
    {RowKind::Group, 10, QFont::DemiBold, accent, 10, 2.5, true},
    {RowKind::Heading, 10, QFont::DemiBold, ink, 10, 2.5, true},
    {RowKind::Values, bodyPoints, QFont::Normal, ink, 2.25, 2.25},
    {RowKind::Subtotal, bodyPoints, QFont::Bold, quietInk, 3, 3},
    {RowKind::Total, bodyPoints, QFont::Bold, ink, 4.5, 4.5},
    {RowKind::Message, 10, QFont::Normal, quietInk, 12, 12},
};

/// Under columns a note is a remark; without them it is the text itself.
constexpr RowLook remarkLook{RowKind::Note, smallPoints, QFont::Normal, quietInk, 0, 3.5};
constexpr RowLook runningTextLook{RowKind::Note, bodyPoints, QFont::Normal, ink, 3, 5};

RowStyle styleOf(const RowLook& look, const QFont& family) {
    const QFont figures = look.kind == RowKind::Head ? family : theme::figureFont();
    return {
        .words = {family, look.points, look.weight},
        .figures = {figures, look.points, look.weight},
        .color = look.color,
        .above = look.above * dotsPerPoint,
        .below = look.below * dotsPerPoint,
        .keepsWithNext = look.keepsWithNext,
    };
}

} // namespace

Type::Type(const QFont& family, double points, QFont::Weight weight)
    : font(onPaper(family, points, weight)), metrics(font), lineHeight(points * dotsPerPoint * leading) {}

QStringList Type::wrap(const QString& text, double width) const {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        // Few letters are wider than high, so a short text need not be measured.
        if (paragraph.size() * lineHeight <= width || widthOf(paragraph) <= width)
            lines += paragraph;
        else
            lines += brokenLines(paragraph, font, width);
    }
    return lines;
}

Sheet::Sheet(const Content& content)
    : title(theme::font(), 18, QFont::DemiBold),
      subtitle(theme::font(), 10.5),
      caption(theme::font(), 7.5),
      fact(theme::font(), 11, QFont::DemiBold) {
    for (const RowLook& look : rowLooks)
        rows_.emplace(look.kind, styleOf(look, theme::font()));
    rows_.emplace(RowKind::Note, styleOf(content.head.cells.empty() ? runningTextLook : remarkLook,
                                         content.fixedFont ? theme::fixedFont() : theme::font()));
}

} // namespace nb::output::style
