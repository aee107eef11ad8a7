#include "platform/ui/controls/label.h"

#include "platform/ui/internal/measured_label.h"
#include "platform/ui/internal/whole_numbers.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace nb {
namespace {

/// A label that stands on a rounded plate once it has a back colour.
class PlateLabel : public MeasuredLabel {
public:
    void setElided(int lines, int digits, const QString& roomText = {}) {
        lines_ = std::max(lines, 1);
        digits_ = lines_ == 1 ? std::max(digits, 0) : 0;
        roomText_ = lines_ == 1 ? roomText : QString();
        setWordWrap(false);
        setSizePolicy(digits_ > 0 || !roomText_.isEmpty() ? sizePolicy().horizontalPolicy()
                                                          : QSizePolicy::Ignored,
                      lines_ > 1 ? QSizePolicy::Fixed : sizePolicy().verticalPolicy());
        updateGeometry();
    }

    QSize sizeHint() const override {
        if (lines_ > 1)
            return linesSize();
        return bounded(MeasuredLabel::sizeHint());
    }
    QSize minimumSizeHint() const override {
        if (lines_ > 1)
            return linesSize();
        return bounded(MeasuredLabel::minimumSizeHint());
    }

    /// Keeps room for so many figures in whatever font the label is given later.
    void keepRoomForDigits(int digits) {
        roomDigits_ = digits;
        setMinimumWidth(theme::widthForDigits(*this, digits));
    }

    bool isClipped() const {
        bool clipped = false;
        if (lines_ > 0)
            shownRows(textArea(), &clipped);
        return clipped || marksNumber();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (hasPlate())
            theme::drawPlate(painter, rect(), palette().window().color(), {}, theme::cornerRadius - 1);
        if (marksNumber()) {
            const auto width = [this](const QString& text) { return theme::textWidth(*this, text); };
            return theme::drawText(painter, textArea(), alignment().toInt(),
                                   numberMarker(textArea().width(), width));
        }
        if (lines_ > 0) {
            const QRect area = textArea();
            const QStringList rows = shownRows(area);
            const int spacing = fontMetrics().lineSpacing();
            if (lines_ == 1)
                return theme::drawText(painter, area, alignment().toInt(), rows.first());
            // The lines stand in the middle of the room, as a label's do.
            QRect row(area.left(), area.top() + (area.height() - int(rows.size()) * spacing) / 2,
                      area.width(), spacing);
            for (const QString& text : rows) {
                theme::drawText(painter, row, alignment().toInt(), text);
                row.translate(0, spacing);
            }
            return;
        }
        painter.end();
        QLabel::paintEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && hasPlate() && indent() < 0)
            setIndent(theme::keySpacing);
        if (event->type() == QEvent::FontChange && roomDigits_ > 0)
            setMinimumWidth(theme::widthForDigits(*this, roomDigits_));
        QLabel::changeEvent(event);
    }

private:
    /// Whether a plain label shows the marker: its text is a number wider than the label, which
    /// would otherwise lose digits at its end, or at both ends when it is centred.
    bool marksNumber() const {
        return lines_ == 0 && keepsItsLines() && !text().contains(u'\n') && isFigures(text()) &&
               theme::textWidth(*this, text()) > textArea().width();
    }

    /// No wider than the figures that the label keeps room for, where it keeps room for some.
    QSize bounded(QSize natural) const {
        if (digits_ == 0 && roomText_.isEmpty())
            return natural;
        const QMargins margins = contentsMargins();
        const int text = digits_ > 0 ? theme::widthForDigits(*this, digits_)
                                     : theme::textSize(*this, 0, roomText_).width();
        const int room = text + margins.left() + margins.right() + 2 * std::max(indent(), 0);
        return {std::min(natural.width(), room), natural.height()};
    }

    /// Room for the lines, however long the text: the window must not grow with what a user typed.
    QSize linesSize() const {
        const QMargins margins = contentsMargins();
        return {margins.left() + margins.right(),
                lines_ * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
    }

    QRect textArea() const {
        return contentsRect().adjusted(std::max(indent(), 0), 0, -std::max(indent(), 0), 0);
    }

    /// The lines as they show in `area`: each line of the text starts a row of its own, wrapped at
    /// words where it can and anywhere in a word too long for a row, and ends with "…" when it is cut
    /// short (a number that a row cannot hold shows the number marker). A line leaves a row for each that
    /// follows, so a long first line cannot push the rest out.
    QStringList shownRows(const QRect& area, bool* clipped = nullptr) const {
        bool cut = false;
        const auto elided = [&](const QString& row) {
            const QString fitting = fittedText(*this, row, area.width());
            cut = cut || fitting != row;
            return fitting;
        };
        const int room = lines_ == 1 ? 1 : std::clamp(area.height() / fontMetrics().lineSpacing(), 1, lines_);
        const QStringList lines = lines_ == 1 ? QStringList{text()} : text().split('\n');
        QStringList rows;
        for (qsizetype index = 0; index < lines.size() && rows.size() < room; ++index) {
            const qsizetype left = room - rows.size();
            const qsizetype following = lines.size() - 1 - index;
            // Lines that find no row of their own end the last one.
            const QString line = left == 1 ? lines.mid(index).join(' ') : lines[index];
            QStringList part = lines_ == 1
                                   ? QStringList{line}
                                   : wrapped(line, area.width(), std::max<qsizetype>(left - following, 1));
            part.last() = elided(part.last());
            rows += part;
        }
        if (clipped)
            *clipped = cut;
        return rows;
    }

    /// A line in at most `most` rows of `width`, the last holding all that is left of it.
    QStringList wrapped(const QString& line, int width, qsizetype most) const {
        QStringList rows;
        QTextLayout layout(line, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid() && rows.size() < most;
             row = layout.createLine()) {
            row.setLineWidth(width);
            const bool isLast = rows.size() == most - 1;
            rows += line.mid(row.textStart(), isLast ? -1 : row.textLength()).trimmed();
        }
        layout.endLayout();
        return rows.isEmpty() ? QStringList{QString()} : rows;
    }

    bool hasPlate() const {
        // Until it has a place the label has no parent, and its ground stands against the default.
        const QBrush ground = parentWidget() ? parentWidget()->palette().window() : QPalette().window();
        return testAttribute(Qt::WA_SetPalette) && palette().window() != ground;
    }

    /// How many lines an elided text may fill; 0 while it is a plain label.
    int lines_ = 0;
    /// The widest single line that the label makes room for, in figures; 0 for whatever it is given.
    int digits_ = 0;
    /// Or the text whose width it makes room for.
    QString roomText_;
    /// The figures that a readout keeps room for; 0 for a label that takes the room of its text.
    int roomDigits_ = 0;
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
    widgetOf(*this)->setElided(lines, 0);
}

void Label::setElidedAt(int digits) {
    widgetOf(*this)->setElided(1, digits);
}

void Label::keepWidthOfCaption() {
    widgetOf(*this)->setElided(1, 0, caption_);
}

QString Label::clippedCaption() const {
    return widgetOf(*this)->isClipped() ? caption_ : QString();
}

void Label::fitFiguresTo(const QString& widest) {
    constexpr double smallest = 4;
    constexpr double step = 0.25;
    const QMargins margins = widget()->contentsMargins();
    const int room = widget()->minimumWidth() - margins.left() - margins.right();
    QFont font = widget()->font();
    for (double points = font.pointSizeF(); points > smallest; points -= step) {
        font.setPointSizeF(points);
        if (widestFiguresWidth(QFontMetrics(font, widget()), widest) <= room)
            break;
    }
    setFontSize(font.pointSizeF());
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
    widgetOf(*this)->keepRoomForDigits(digits);
}

} // namespace nb
