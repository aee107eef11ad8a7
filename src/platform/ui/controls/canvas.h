#pragma once

#include "platform/ui/control.h"

#include <QSize>

class QPainter;

namespace nb {

/// A surface that code paints. `refresh()` has it painted again.
class Canvas : public Control {
public:
    using Painting = std::function<void(QPainter& painter, const QRect& area)>;

    /// `size` is what it asks for; it grows and shrinks with its window.
    Canvas(Container& parent, const QString& name, QSize size = {200, 200});

    /// The painter smooths edges, and the back colour, if one is set, is already there.
    void onPaint(Painting painting);

protected:
    virtual void paintBackground(QPainter& painter, const QRect& area) const;

private:
    Painting painting_;
};

/// A coloured rectangle or ellipse, such as a colour swatch; its fill is the back colour.
class Shape : public Canvas {
public:
    enum class Outline { Rounded, Square, Ellipse };

    Shape(Container& parent, const QString& name, QSize size = {40, 22}, Outline outline = Outline::Rounded);

    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);

protected:
    void describe(ScriptObject& members) override;
    void paintBackground(QPainter& painter, const QRect& area) const override;

private:
    Outline outline_;
    QColor borderColor_;
};

/// A short line in the text colour, such as the bar under a "+" that makes it read as a plus or
/// minus; scripts show and hide it by name.
class LineShape : public Shape {
public:
    LineShape(Container& parent, const QString& name, int length, int thickness = 2);
};

/// A picture from a resource or file, SVG or bitmap, scaled to the control.
class Picture : public Canvas {
public:
    Picture(Container& parent, const QString& name, const QString& source = {}, QSize size = {32, 32});

    const QString& source() const { return source_; }
    void setSource(const QString& source);
    /// Lets the picture grow with its window; `Qt::IgnoreAspectRatio` fills the whole control.
    void setStretching(Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

protected:
    void describe(ScriptObject& members) override;

private:
    void paint(QPainter& painter, const QRect& area) const;

    QString source_;
    Qt::AspectRatioMode mode_ = Qt::KeepAspectRatio;
};

} // namespace nb
