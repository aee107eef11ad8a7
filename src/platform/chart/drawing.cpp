/*
 * Lays a chart out once into a scene, which is then painted or searched without a new layout. The
 * constructor passes one sheet along: titles and legend take strips from its free room and the
 * shapes get what remains, so the order of these steps decides who is served first. The scene is
 * in layout units; `paint` multiplies by the zoom and `itemAt` divides by it to get back.
 */
#include "platform/chart/drawing.h"

#include "platform/chart/legend.h"
#include "platform/chart/paints.h"
#include "platform/chart/shapes/bars.h"
#include "platform/chart/shapes/curves.h"
#include "platform/chart/shapes/slices.h"
#include "platform/chart/sheet.h"

#include <QPainter>

#include <algorithm>

namespace nb::chart {
namespace {

/// A smaller chart is this one in miniature, so that no part is squeezed out.
constexpr QSizeF leastLayoutSize{360, 240};

constexpr QMarginsF sheetMargins{16, 14, 20, 12};
constexpr double titleShare = 0.25;
constexpr int mostTitleLines = 3;
constexpr double gapUnderTitles = 12;

void addTitle(Sheet& sheet, const Caption& caption) {
    // The share is of the room still free, so a subtitle is measured against what the title has
    // left.
    const QSizeF room(sheet.free.width(), sheet.free.height() * titleShare);
    const Label label(caption.text, caption.style, room, mostTitleLines);
    if (!label.text().isEmpty())
        sheet.scene.add(label, sheet.take(Qt::TopEdge, label.extent().height(), 0).center());
}

void addShapes(Sheet& sheet) {
    switch (sheet.look.type) {
    case Type::Pie: return addPies(sheet);
    case Type::Ring: return addRings(sheet);
    case Type::Points: return addPoints(sheet);
    case Type::Line:
    case Type::StepLine:
    case Type::SmoothLine: return addLines(sheet);
    case Type::Area:
    case Type::StackedArea: return addAreas(sheet);
    default: return addBars(sheet);
    }
}

} // namespace

// A size of 180 by 120 gives a zoom of 0.5 and a layout of 360 by 240; larger charts stay at 1.
// The least size of 1 by 1 keeps the zoom above zero, and `zoom_` reads `size_`, which must
// therefore stay declared before it.
Drawing::Drawing(const Data& data, const Look& look, QSizeF size)
    : size_(size.expandedTo({1, 1})),
      zoom_(std::min(
          {size_.width() / leastLayoutSize.width(), size_.height() / leastLayoutSize.height(), 1.0})),
      background_(backgroundBrush(look.background)) {
    if (look.highlightsHovered)
        hoverColor_ = look.hoverColor;

    Sheet sheet{data, look, scene_, QRectF({}, size_ / zoom_).marginsRemoved(sheetMargins)};
    addTitle(sheet, look.title);
    addTitle(sheet, look.subtitle);
    sheet.take(Qt::TopEdge, 0, gapUnderTitles);
    if (data.rowCount() == 0) {
        scene_.add(Label("No values to chart", look.subtitle.style, sheet.free.size()), sheet.free.center());
        return;
    }
    addLegend(sheet);
    addShapes(sheet);
}

void Drawing::paint(QPainter& painter, std::optional<Item> hovered) const {
    std::optional<Highlight> highlight;
    if (hovered && hoverColor_)
        highlight = {*hovered, *hoverColor_};

    painter.save();
    // Filled before scaling, because `size_` is in painter units while the scene is in layout
    // units.
    painter.fillRect(QRectF({}, size_), background_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(zoom_, zoom_);
    scene_.paint(painter, highlight);
    painter.restore();
}

QImage Drawing::toImage(double density) const {
    QImage image((size_ * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show through wherever the background is
    // not opaque.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(density, density);
    paint(painter);
    painter.end();
    return image;
}

std::optional<Item> Drawing::itemAt(QPointF point) const {
    return scene_.itemAt(point / zoom_);
}

} // namespace nb::chart
