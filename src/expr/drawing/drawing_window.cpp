/*
 * Keeps what is drawn as a list of strokes and replays the list on each paint. A line is stored
 * with the pen of that moment and the surface is refreshed; a point is a line of no length.
 * Strokes hold pixels, so changing the axes or the scale later does not move them. The axes, the
 * scale and the drag flags are also exposed to scripts.
 */
#include "expr/drawing/drawing_window.h"

#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/ui/layouts.h"

#include <QPainter>

namespace nb::expr {
namespace {

const QString untitled = "My Custom Form";

Control& expectControl(Object& object) {
    // Casting the pointer gives null for another type, which becomes an error with a message
    // instead of std::bad_cast.
    auto* control = dynamic_cast<Control*>(&object);
    if (!control)
        throw Error("The object is not a control.");
    return *control;
}

} // namespace

QString drawingWindowName(int number) {
    return "CustomForm" + QString::number(number);
}

DrawingWindow::DrawingWindow(Context& context, int number, const Value& title)
    : Window(context, title.isText() ? title.text() : untitled), number_(number) {
    setName("CUSTOMFORM");
    Column{Grow{surface_}}.attachTo(*this, 0);
    surface_.setMinimumSize(1, 1);
    surface_.setBackColor(Qt::white);
    surface_.paintExactColors();
    surface_.onPaint([this](QPainter& painter, const QRect&) { paint(painter); });
    timer_.onTick([] {});
    // The drawing routines find the window by this name, so it must come from the same function
    // that they use.
    publishAs(drawingWindowName(number));
    // Leaves the number of the window constructed last in the script variable ccfndx.
    context.interpreter.set("ccfndx", QString::number(number));
}

QSize DrawingWindow::area() const {
    return surface_.bounds().size();
}

// The y axis is a column and the x axis a row, so the names cross over: (200, 150) sets yAxis_ to
// 200 and xAxis_ to 150.
void DrawingWindow::setAxes(QPoint axes) {
    yAxis_ = axes.x();
    xAxis_ = axes.y();
}

void DrawingWindow::setScale(ScaleFactors scale) {
    xScale_ = scale.x;
    yScale_ = scale.y;
}

void DrawingWindow::setPen(const QColor& color, int width) {
    penColor_ = color;
    penWidth_ = width;
}

void DrawingWindow::line(QPointF from, QPointF to) {
    // Colour and width are copied into the stroke, so a later change of pen affects only later
    // strokes.
    strokes_.push_back({{from, to}, penColor_, penWidth_});
    current_ = to;
    surface_.refresh();
}

void DrawingWindow::point(QPointF at) {
    line(at, at);
}

void DrawingWindow::startDrag(Control& control) {
    mouseDown_ = true;
    control.setCursor(Qt::SizeAllCursor);
}

void DrawingWindow::dragTo(Control& control, QPoint pointer) {
    if (!mouseDown_)
        return;
    const QRect bounds = control.bounds();
    // Half the size is taken off to centre the control: one of 80 by 20 with the pointer at (100,
    // 50) goes to (60, 40).
    control.place({pointer.x() - bounds.width() / 2, pointer.y() - bounds.height() / 2, bounds.width(),
                   bounds.height()});
    // endDrag leaves this set, so it still tells after the drag that the control was moved.
    moved_ = true;
}

void DrawingWindow::endDrag(Control& control) {
    mouseDown_ = false;
    control.setCursor(Qt::ArrowCursor);
}

void DrawingWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addProperty("nformid", [this] { return number_; });
    members.addVariable("nxaxis", xAxis_);
    members.addVariable("nyaxis", yAxis_);
    members.addVariable("nxscalefactor", xScale_);
    members.addVariable("nyscalefactor", yScale_);
    members.addVariable("lmousedown", mouseDown_);
    members.addVariable("lmoved", moved_);
    members.addMethod("controlmousedown(oControl)",
                      [this](Object& control) { startDrag(expectControl(control)); });
    members.addMethod("controlmousemove(oControl, nXCoord, nYCoord)", [this](Object& control, int x, int y) {
        dragTo(expectControl(control), {x, y});
    });
    members.addMethod("controlmouseup(oControl)",
                      [this](Object& control) { endDrag(expectControl(control)); });
}

void DrawingWindow::paint(QPainter& painter) const {
    for (const Stroke& stroke : strokes_) {
        QPen pen(stroke.color, stroke.width, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // Equal ends mean a stroke from point(), drawn as a dot as wide as the pen.
        if (stroke.line.p1() == stroke.line.p2())
            painter.drawPoint(stroke.line.p1());
        else
            painter.drawLine(stroke.line);
    }
}

} // namespace nb::expr
