/*
 * Paints canvases, shapes, lines and pictures when Qt asks for it. The widget, a `Surface`,
 * prepares the painter and calls back into its `Canvas`, which lays down the background and then
 * runs the painting, if there is one. `Shape` replaces the background step, while `Picture`
 * supplies a painting. A new painting, border colour or source is stored and followed by
 * `update()`, so it appears with the next paint event.
 */
#include "platform/ui/controls/canvas.h"

#include "platform/core/error.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace nb {
namespace {

class Surface : public QWidget {
public:
    explicit Surface(QSize natural) : natural_(natural) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return natural_; }

    // Must be set before the first paint event, which calls it unchecked; the `Canvas` constructor
    // does so.
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // A painting can fail halfway with the painter moved or scaled, so the transform is reset
        // before the message is centred in the widget.
        try {
            paint(painter);
        } catch (const Error& error) {
            // A warning would uncover the surface again and again.
            painter.resetTransform();
            painter.setPen(colors::quietText);
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error.message());
        }
    }

private:
    QSize natural_;
};

// A 100 by 50 picture in a 200 by 200 area becomes 200 by 100 with `Qt::KeepAspectRatio`, starting
// 50 down. The centre is taken from a `QRectF`, which gives 100; `QRect::center()` works in whole
// pixels and would give 99.
QRectF fitted(QSizeF size, const QRect& area, Qt::AspectRatioMode mode) {
    QRectF target({}, size.scaled(area.size(), mode));
    target.moveCenter(QRectF(area).center());
    return target;
}

} // namespace

Canvas::Canvas(Container& parent, const QString& name, QSize size)
    : Control(parent, name, new Surface(size)) {
    // The cast holds because this constructor made the widget. `paintBackground` is looked up when
    // painting happens, so a derived class's version runs even though the function is set here.
    static_cast<Surface*>(widget())->paint = [this](QPainter& painter) {
        paintBackground(painter, widget()->rect());
        if (painting_)
            painting_(painter, widget()->rect());
    };
}

void Canvas::onPaint(Painting painting) {
    painting_ = std::move(painting);
    widget()->update();
}

void Canvas::paintBackground(QPainter& painter, const QRect& area) const {
    if (ownBackColor().isValid())
        painter.fillRect(area, ownBackColor());
}

Shape::Shape(Container& parent, const QString& name, QSize size, Outline outline)
    : Canvas(parent, name, size), outline_(outline), borderColor_(colors::outline) {
    // Undoes the expanding policy that `Surface` sets, so layouts keep the shape at its size.
    widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Shape::setBorderColor(const QColor& color) {
    borderColor_ = color;
    widget()->update();
}

// Without a back colour of its own the shape is just a border. A disabled one keeps a third of its
// fill's opacity, so an alpha of 0.9 becomes 0.3. A 40 by 22 ellipse asks for a radius of 40, more
// than half of either side.
void Shape::paintBackground(QPainter& painter, const QRect& area) const {
    QColor fill = ownBackColor().isValid() ? ownBackColor() : Qt::transparent;
    if (!widget()->isEnabled())
        fill.setAlphaF(fill.alphaF() / 3);
    const int radius = outline_ == Outline::Ellipse   ? std::max(area.width(), area.height())
                       : outline_ == Outline::Rounded ? theme::cornerRadius
                                                      : 0;
    theme::drawPlate(painter, area, fill, borderColor_, radius);
}

void Shape::describe(ScriptObject& members) {
    Canvas::describe(members);
    members.addProperty(
        "FillColor", [this] { return backColor(); }, [this](QColor color) { setBackColor(color); });
    members.addProperty(
        "BorderColor", [this] { return borderColor_; }, [this](QColor color) { setBorderColor(color); });
}

LineShape::LineShape(Container& parent, const QString& name, int length, int thickness)
    : Shape(parent, name, {length, thickness}, Outline::Square) {
    setBackColor(colors::text);
    setBorderColor(colors::text);
}

Picture::Picture(Container& parent, const QString& name, const QString& source, QSize size)
    : Canvas(parent, name, size), source_(source) {
    widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The picture takes the canvas's single painting, so another `onPaint` call would replace it.
    onPaint([this](QPainter& painter, const QRect& area) { paint(painter, area); });
}

void Picture::setSource(const QString& source) {
    source_ = source;
    widget()->update();
}

void Picture::setStretching(Qt::AspectRatioMode mode) {
    mode_ = mode;
    widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The source is loaded again at each paint. An SVG is drawn straight at its target size, while a
// bitmap is scaled; one that cannot be loaded leaves just the background.
void Picture::paint(QPainter& painter, const QRect& area) const {
    if (source_.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer drawing(source_);
        drawing.render(&painter, fitted(drawing.defaultSize(), area, mode_));
    } else if (const QPixmap bitmap(source_); !bitmap.isNull()) {
        painter.drawPixmap(fitted(bitmap.size(), area, mode_), bitmap, bitmap.rect());
    }
}

void Picture::describe(ScriptObject& members) {
    Canvas::describe(members);
    members.addProperty(
        "Picture", [this] { return source_; }, [this](const QString& source) { setSource(source); });
}

} // namespace nb
