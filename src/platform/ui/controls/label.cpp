#include "platform/ui/controls/label.h"

#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace nb {
namespace {

/// A label that stands on a rounded plate once it has a back colour.
class PlateLabel : public QLabel {
public:
    void setElided() {
        elided_ = true;
        setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (hasPlate())
            theme::drawPlate(painter, rect(), palette().window().color(), {}, theme::cornerRadius - 1);
        if (elided_) {
            const QRect area = contentsRect().adjusted(std::max(indent(), 0), 0, -std::max(indent(), 0), 0);
            painter.drawText(area, alignment().toInt(),
                             fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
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
    bool hasPlate() const {
        return testAttribute(Qt::WA_SetPalette) && palette().window() != parentWidget()->palette().window();
    }

    bool elided_ = false;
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

void Label::setElided() {
    widgetOf(*this)->setElided();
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
