#pragma once

#include "platform/ui/controls/input.h"

#include <QColor>

namespace nb::charts {

/// A small plate that shows a colour. A click opens the colour picker on it; a colour picked there
/// fills the plate and runs `onChange`, and a cancelled pick changes nothing. Its `Value` is the
/// colour number.
class ColorSwatch : public Input {
public:
    ColorSwatch(Container& parent, const QString& name);

    Value value() const override;
    QColor color() const { return color_; }
    void setColor(const QColor& color) { setValue(colorNumberOf(color)); }
    void enter(const QString& text) override;

protected:
    void showValue(const Value& value) override;

private:
    static double colorNumberOf(const QColor& color);
    void pick();

    QColor color_{Qt::white};
};

} // namespace nb::charts
