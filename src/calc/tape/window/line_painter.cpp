/*
 * Draws one styled line into a rectangle. paintStyledLine wraps the painter's state around a
 * LineSetter, and set chooses texts, colours and rules by the line's kind. The setter keeps the
 * room that is still free and shrinks it with each text, so the order of calls decides which text
 * gets its full width and where a rule runs.
 */
#include "calc/tape/window/line_painter.h"

#include "calc/engine/tape_writer.h"
#include "calc/tape/line_colors.h"
#include "platform/core/whole_numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nb::calc {
namespace {

constexpr double lineSpacing = 1.2;
constexpr double smallTextScale = 0.85;
constexpr double ruleShare = 0.04;
constexpr double errorCornerShare = 0.2;
/// Where the "=" of a labelled value stands, unless label or value need its room.
constexpr double equalsShare = 0.58;

/// How a text is set.
struct Ink {
    QColor color;
    bool bold = false;
    bool italic = false;
    bool small = false;
};

/// Sets texts into a line from its two ends; each takes its room from what is left.
class LineSetter {
public:
    // The painter's font is copied as the base for each text, so bold, italic or small from one
    // text does not carry over to the next.
    LineSetter(QPainter& painter, const QRectF& area)
        : painter_(painter), font_(painter.font()), room_(area) {}

    void left(const QString& text, const Ink& ink) {
        room_.setLeft(room_.left() + draw(text, ink, Qt::AlignLeft) + widthOf(" "));
    }

    void right(const QString& text, const Ink& ink) {
        room_.setRight(room_.right() - draw(text, ink, Qt::AlignRight) - widthOf(" "));
    }

    // In a room 300 wide the label ends at 174. A value that takes 155 with its gap leaves 145,
    // and the label then ends there. A label too wide for the column pushes it to the right
    // instead. The value is drawn first, so it is the label that gives way.
    void labelled(const TapeLine& line, const Ink& ink) {
        const QString label = line.label + " =";
        const double column = room_.left() + std::max(room_.width() * equalsShare, widthOf(label + ' '));
        right(line.value, ink);
        room_.setRight(std::min(room_.right(), column));
        right(label, ink);
    }

    // Runs through the room that is left, so after a caption it starts behind the caption.
    void ruleThrough(const QColor& color) { rule(room_.center().y(), color); }
    void ruleUnder(const QColor& color) { rule(room_.bottom() - 1, color); }

    // The ground comes before the text, which would otherwise be covered. The smoothing set here
    // lasts until the painter is restored.
    void banner(const QString& text, const Ink& ink, const QColor& ground) {
        const double radius = room_.height() * errorCornerShare;
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ground);
        painter_.drawRoundedRect(room_, radius, radius);
        draw(text, ink, Qt::AlignHCenter);
    }

private:
    // Measures for the painter's device, so that widths fit both screen and paper resolution.
    QFontMetricsF metrics() const { return {painter_.font(), painter_.device()}; }
    double widthOf(const QString& text) const { return metrics().horizontalAdvance(text); }

    // Rounding up keeps the rule at least one unit thick: a height of 20 gives 0.8 and so 1, a
    // height of 60 gives 2.4 and so 3.
    void rule(double y, const QColor& color) {
        painter_.setPen(QPen(color, std::ceil(room_.height() * ruleShare)));
        painter_.drawLine(QPointF(room_.left(), y), QPointF(room_.right(), y));
    }

    /// Gives the width that the text took.
    double draw(const QString& text, const Ink& ink, Qt::Alignment side) {
        QFont font = font_;
        font.setBold(ink.bold);
        font.setItalic(ink.italic);
        // A font for paper is sized in dots.
        if (ink.small && font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * smallTextScale));
        else if (ink.small)
            font.setPointSizeF(font.pointSizeF() * smallTextScale);
        // Has to be set before measuring, because widthOf reads the font from the painter.
        painter_.setFont(font);
        painter_.setPen(ink.color);
        // A value shows whole or as the number marker; a caption gives up its middle.
        const TextWidth measure = [this](const QString& each) { return widthOf(each); };
        const QString shown = isFigures(text) ? fittedText(text, room_.width(), measure)
                                              : metrics().elidedText(text, Qt::ElideMiddle, room_.width());
        painter_.drawText(room_, static_cast<int>(side | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
        // The width of what was drawn, not of the full text, so a shortened text takes only its
        // real room.
        return widthOf(shown);
    }

    QPainter& painter_;
    QFont font_;
    QRectF room_;
};

void setRuled(LineSetter& setter, const QString& caption, const QColor& color) {
    setter.left(caption, {.color = color, .bold = true});
    setter.ruleThrough(color);
}

void setLabelled(LineSetter& setter, const TapeLine& line) {
    switch (roleOf(line.label)) {
    case LabelRole::Level:
        // The value goes first and keeps its width; a long level label is shortened to the rest.
        setter.right(line.value, {.color = line_colors::operation, .bold = true});
        return setter.left(line.label, {line_colors::number});
    case LabelRole::InterimOrMemory: return setter.labelled(line, {line_colors::interim});
    case LabelRole::Function: return setter.labelled(line, {.color = line_colors::function, .italic = true});
    }
}

void set(LineSetter& setter, const TapeLine& line) {
    using namespace line_colors;
    switch (line.kind) {
    case LineKind::Heading:
    case LineKind::DateTime:
        // Drawn before the stamp takes its room, so the rule spans the whole line.
        setter.ruleUnder(stampRule);
        return setter.right(line.value, {.color = stamp, .small = true});
    case LineKind::Clear: return setRuled(setter, tape_text::clear, signal);
    case LineKind::NewCalculation: return setRuled(setter, tape_text::newCalculation, newCalculation);
    case LineKind::Mark:
        // With the stamp at the right and the tag at the left already set, the rule fills the gap
        // between them.
        setter.right(line.value, {.color = mark, .small = true});
        return setRuled(setter, markTag, mark);
    // Result lines are classified without a value, so the sign is supplied here, as the captions
    // are for the clear and new calculation lines.
    case LineKind::Result: return setter.right("=", {.color = signal, .bold = true});
    case LineKind::ReplacedOperator:
        setter.right(line.value, {.color = operation, .bold = true, .italic = true});
        return setter.left(line.label, {.color = operation, .italic = true});
    case LineKind::Operator:
        return setter.right(line.value, {.color = isBracket(line.value) ? bracket : operation, .bold = true});
    case LineKind::Error: return setter.banner(line.value, {.color = errorText, .bold = true}, signal);
    case LineKind::LabelAndValue: return setLabelled(setter, line);
    case LineKind::Number: break;
    }
    setter.right(line.value, {number});
}

} // namespace

// Rounded up to a whole number: a font height of 16 gives 19.2 and so 20.
double styledLineHeight(const QFontMetricsF& metrics) {
    return std::ceil(metrics.height() * lineSpacing);
}

// Without the restore, a small font would become the base font of the next line and shrink further
// with each small text.
void paintStyledLine(QPainter& painter, const QRectF& area, const TapeLine& line) {
    painter.save();
    LineSetter setter(painter, area);
    set(setter, line);
    painter.restore();
}

} // namespace nb::calc
