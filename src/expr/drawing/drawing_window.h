#pragma once

#include "expr/drawing/scale_factors.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/window.h"
#include "platform/ui/window_timer.h"

#include <QColor>
#include <QLineF>

#include <vector>

namespace nb::expr {

/// A numbered blank window that scripts draw in and place controls on. What is drawn is kept, so
/// it shows again after the window has been covered or resized.
class DrawingWindow : public Window {
public:
    /// The most drawing windows open at once; they are numbered from 1.
    static constexpr int mostOpen = 100;

    /// `number` is free; `title` is the caption when it is a text.
    DrawingWindow(Context& context, int number, const Value& title);

    int number() const { return number_; }
    /// The size of the surface drawn on.
    QSize area() const;

    /// The pixel column of the y axis and the row of the x axis.
    QPoint axes() const { return {yAxis_, xAxis_}; }
    void setAxes(QPoint axes);
    ScaleFactors scale() const { return {xScale_, yScale_}; }
    void setScale(ScaleFactors scale);

    void setPen(const QColor& color, int width);
    void setPenWidth(int width) { penWidth_ = width; }
    void line(QPointF from, QPointF to);
    /// A dot that becomes the current position.
    void point(QPointF at);
    QPointF current() const { return current_; }

    /// Where a control being dragged goes, with its centre on the pointer.
    void startDrag(Control& control);
    void dragTo(Control& control, QPoint pointer);
    void endDrag(Control& control);

protected:
    void describe(ScriptObject& members) override;

private:
    struct Stroke {
        QLineF line;
        QColor color;
        int width;
    };

    void paint(QPainter& painter) const;

    Canvas surface_{*this, "Surface", {400, 300}};
    WindowTimer timer_{*this, "Timer1", 100, WindowTimer::Ticks::Once};
    std::vector<Stroke> strokes_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    QPointF current_;
    int number_;
    int xAxis_ = 0;
    int yAxis_ = 0;
    double xScale_ = 1;
    double yScale_ = 1;
    bool mouseDown_ = false;
    bool moved_ = false;
};

/// The program-wide name of drawing window `number`: "CustomForm3".
QString drawingWindowName(int number);

} // namespace nb::expr
