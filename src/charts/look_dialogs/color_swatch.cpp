#include "charts/look_dialogs/color_swatch.h"

#include "platform/core/rounding.h"
#include "platform/script/conversion.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

#include "platform/ui/theme/colors.h"

#include <QPainter>

namespace nb::charts {
namespace {

constexpr QSize plateSize{44, 20};

/// A plate of one colour with a border on all four sides, which shows also around white: a
/// sunken frame draws its lower and right edges in white.
class Plate : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(colors::quietText);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

ColorSwatch::ColorSwatch(Container& parent, const QString& name) : Input(parent, name, new Plate) {
    setFixedSize(plateSize.width(), plateSize.height());
    setCursor(Qt::PointingHandCursor);
    paintExactColors();
    showValue(colorNumberOf(color_));
    onClick([this] { pick(); });
}

Value ColorSwatch::value() const {
    return colorNumberOf(color_);
}

void ColorSwatch::enter(const QString& text) {
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return;
    setValue(number);
    userChanged();
}

void ColorSwatch::showValue(const Value& value) {
    color_ = colorFromNumber(clampedInt(value.number()));
    setColors(color_, color_);
}

double ColorSwatch::colorNumberOf(const QColor& color) {
    return colorNumber(color);
}

void ColorSwatch::pick() {
    if (const std::optional<QColor> picked = context().prompts.pickColour(color_)) {
        setColor(*picked);
        userChanged();
    }
}

} // namespace nb::charts
