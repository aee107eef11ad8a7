#include "platform/ui/controls/label.h"

#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace nb {
namespace {

/// A label that stands on a rounded plate once it has a back colour.
class PlateLabel : public QLabel {
public:
    void setElided(int lines) {
        lines_ = std::max(lines, 1);
        setWordWrap(false);
        setSizePolicy(QSizePolicy::Ignored, lines_ > 1 ? QSizePolicy::Fixed : sizePolicy().verticalPolicy());
        updateGeometry();
    }

    QSize sizeHint() const override { return lines_ > 1 ? linesSize() : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return lines_ > 1 ? linesSize() : QLabel::minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (hasPlate())
            theme::drawPlate(painter, rect(), palette().window().color(), {}, theme::cornerRadius - 1);
        if (lines_ > 0) {
            const QRect area = contentsRect().adjusted(std::max(indent(), 0), 0, -std::max(indent(), 0), 0);
            if (lines_ == 1)
                painter.drawText(area, alignment().toInt(),
                                 fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
            else
                drawWrapped(painter, area);
            return;
        }
        painter.end();
        QLabel::paintEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && hasPlate() && indent() < 0)
            setIndent(theme::keySpacing);
        QLabel::changeEvent(event);
    }

private:
    /// Room for the lines, however long the text: the window must not grow with what a user typed.
    QSize linesSize() const {
        const QMargins margins = contentsMargins();
        return {margins.left() + margins.right(),
                lines_ * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
    }

    /// Wraps at words where it can and anywhere in a word too long for a line; the last line ends
    /// with "…" when text is left over. The lines stand in the middle of the room, as a label's do.
    void drawWrapped(QPainter& painter, const QRect& area) const {
        const QString shown = text();
        const int spacing = fontMetrics().lineSpacing();
        const int room = std::clamp(area.height() / spacing, 1, lines_);
        QStringList rows;
        QTextLayout layout(shown, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && rows.size() < room;
             line = layout.createLine()) {
            line.setLineWidth(area.width());
            const bool isLast = rows.size() == room - 1;
            rows += shown.mid(line.textStart(), isLast ? -1 : line.textLength()).trimmed();
        }
        layout.endLayout();
        if (!rows.isEmpty())
            rows.last() = fontMetrics().elidedText(rows.last(), Qt::ElideRight, area.width());
        QRect row(area.left(), area.top() + (area.height() - int(rows.size()) * spacing) / 2, area.width(),
                  spacing);
        for (const QString& text : std::as_const(rows)) {
            painter.drawText(row, alignment().toInt(), text);
            row.translate(0, spacing);
        }
    }

    bool hasPlate() const {
        return testAttribute(Qt::WA_SetPalette) && palette().window() != parentWidget()->palette().window();
    }

    /// How many lines an elided text may fill; 0 while it is a plain label.
    int lines_ = 0;
};

PlateLabel* widgetOf(const Label& label) {
    return static_cast<PlateLabel*>(label.widget());
}

} // namespace

Label::Label(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name, new PlateLabel) {
    widgetOf(*this)->setTextFormat(Qt::PlainText);
    Label::setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Control::setCaption(caption);
    widgetOf(*this)->setText(withPlainLineEnds(caption));
}

void Label::setAlignment(Qt::Alignment alignment) {
    widgetOf(*this)->setAlignment(
        alignment.testAnyFlags(Qt::AlignVertical_Mask) ? alignment : alignment | Qt::AlignVCenter);
}

void Label::setWordWrap(bool wrap) {
    widgetOf(*this)->setWordWrap(wrap);
}

void Label::setElided(int lines) {
    widgetOf(*this)->setElided(lines);
}

void Label::setQuiet() {
    setFontSize(theme::smallPoints);
    setForeColor(colors::quietText);
}

void Label::setHeading() {
    setFontSize(theme::largePoints);
    setBold(true);
}

void Label::setReadout(int digits) {
    widget()->setFont(theme::figureFont());
    widget()->setMinimumHeight(theme::compactHeight);
    widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAlignment(Qt::AlignRight);
    setBackColor(colors::readout);
    setWidthInDigits(digits);
}

} // namespace nb
