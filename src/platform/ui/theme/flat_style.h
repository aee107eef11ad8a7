/*
 * Declares the widget style that `apply()` installs once for the whole application, after which Qt
 * calls these overrides to measure, lay out and paint widgets. It adds no fields and its overrides
 * are const, so each call works from the option, palette and widget it is given.
 */
#pragma once

#include <QProxyStyle>

namespace nb::theme {

/// Fusion with flat, rounded keys, boxes, tabs and scroll bars that keep the colours they are given.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();

    // `widget` is optional in Qt's style calls and may be null here and in the overrides below.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    // Qt also finds the part under the mouse through these rectangles, so they have to match what
    // `drawComplexControl` paints.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    // `data` is null unless the caller wants more than the returned number.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    // With `QPalette::NoRole` as `textRole`, Qt's convention is to draw in the painter's current
    // pen.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override;
};

} // namespace nb::theme
