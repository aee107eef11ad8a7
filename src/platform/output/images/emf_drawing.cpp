/*
 * Lets ordinary QPainter code draw a metafile. drawEmf paints on a device whose engine turns
 * shapes, texts and images into records in the order of painting, and then has the records made
 * into a file. The engine remembers the painter's state as it changes, but writes a pen, brush or
 * font only when something drawn needs one that is not yet selected. Points go through the
 * painter's transform and are then scaled to the finer logical units.
 */
#include "platform/output/images/emf.h"
#include "platform/output/images/emf_records.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <array>
#include <cmath>
#include <optional>

namespace nb::output {
namespace {

using emf::words;

/// Logical units to a pixel: fine enough that curves keep their shape when the picture is enlarged,
/// coarse enough that a large chart stays inside the 16-bit coordinates of the shape records.
constexpr int unitsPerPixel = 8;
constexpr int halfOpaque = 128;
// A linear gradient becomes up to this many flat shapes, so a higher number gives smoother shading
// and a larger file.
constexpr int gradientBands = 48;

constexpr int anisotropic = 8;
constexpr int transparentBackground = 1;
constexpr int alignBaseline = 24;
constexpr int solidBrush = 0;
// The high bit marks a stock object, which a reader has ready without a record that makes it.
constexpr int nullBrush = static_cast<int>(0x80000005);
constexpr int nullPen = static_cast<int>(0x80000008);
constexpr int systemFont = static_cast<int>(0x8000000d);
constexpr int defaultCharacterSet = 1;
// Counted in 16-bit units with the closing zero, which leaves 31 for the name.
constexpr int faceNameLength = 32;

/// Where a paint's handle lives, one for each kind of object, so that a file needs only three.
enum Handle { PenHandle = 1, BrushHandle = 2, FontHandle = 3 };

/// A paint as the page shows it. The format has no transparency, so a see-through colour is mixed with
/// the white of the page; a see-through blend is a shading laid over other shapes, and is left out
/// when it is more than half transparent.
std::optional<QColor> shownColor(const QColor& color, bool blended = false) {
    if (color.alpha() == 0 || (blended && color.alpha() < halfOpaque))
        return std::nullopt;
    const double share = color.alphaF();
    // Black with an alpha of 128 has a share of about 0.502, so each channel becomes 127, a middle
    // grey.
    const auto onWhite = [&](int channel) { return qRound(std::lerp(255.0, channel, share)); };
    return QColor(onWhite(color.red()), onWhite(color.green()), onWhite(color.blue()));
}

int penStyleOf(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine:
    // A custom pattern stays dashed, but its own lengths are not carried over.
    case Qt::CustomDashLine: return 1;
    case Qt::DotLine: return 2;
    case Qt::DashDotLine: return 3;
    case Qt::DashDotDotLine: return 4;
    default: return 0;
    }
}

/// A gradient's colour at a place between its first and last stop.
QColor colorAt(const QGradientStops& stops, double place) {
    if (stops.isEmpty())
        return Qt::transparent;
    if (place <= stops.front().first)
        return stops.front().second;
    // Relies on stops in rising order and takes the first one at or past the place. Between stops
    // at 0.5 and 1, a place of 0.75 has a share of 0.5, half of each colour.
    for (qsizetype n = 1; n < stops.size(); ++n) {
        if (place <= stops[n].first) {
            const auto& [from, fromColor] = stops[n - 1];
            const auto& [to, toColor] = stops[n];
            const double share = to > from ? (place - from) / (to - from) : 1;
            const auto mix = [&](float a, float b) { return std::lerp(a, b, static_cast<float>(share)); };
            return QColor::fromRgbF(
                mix(fromColor.redF(), toColor.redF()), mix(fromColor.greenF(), toColor.greenF()),
                mix(fromColor.blueF(), toColor.blueF()), mix(fromColor.alphaF(), toColor.alphaF()));
        }
    }
    return stops.back().second;
}

/// A shape split into bands across a linear gradient, each with the gradient's colour at its middle.
std::vector<std::pair<QPainterPath, QColor>> bandsOf(const QPainterPath& shape,
                                                     const QLinearGradient& gradient) {
    const QRectF box = shape.boundingRect();
    // In the other modes the gradient's points are fractions of the shape's box: 0.5 in a box from
    // 20 to 120 means 70.
    const bool relative = gradient.coordinateMode() != QGradient::LogicalMode;
    const auto place = [&](QPointF point) {
        return relative ? QPointF(box.left() + point.x() * box.width(), box.top() + point.y() * box.height())
                        : point;
    };
    const QPointF start = place(gradient.start());
    const QPointF course = place(gradient.finalStop()) - start;
    const double length2 = QPointF::dotProduct(course, course);
    // A gradient that starts and ends at one point has no direction to cut across, and the
    // division by length2 below would fail.
    if (length2 <= 0)
        return {{shape, colorAt(gradient.stops(), 0)}};

    double first = 1e300;
    double last = -1e300;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        // The corner's place along the gradient, 0 at its start and 1 at its end. For a gradient
        // from x = 0 to 100 and a shape from -50 to 150, the corners give -0.5 and 1.5, so the
        // bands cover the shape beyond both ends.
        const double t = QPointF::dotProduct(corner - start, course) / length2;
        first = std::min(first, t);
        last = std::max(last, t);
    }
    // Square to the gradient, and as long as the box's width and height and the gradient's course
    // together. A box of 60 by 40 with a course of 100 gives 200 to either side.
    const QPointF across =
        QPointF(-course.y(), course.x()) * ((box.width() + box.height()) / std::sqrt(length2) + 1);
    std::vector<std::pair<QPainterPath, QColor>> bands;
    for (int band = 0; band < gradientBands; ++band) {
        const double from = std::lerp(first, last, static_cast<double>(band) / gradientBands);
        // The same sum as the next band's start, so neighbours share an edge and leave no gap.
        const double to = std::lerp(first, last, static_cast<double>(band + 1) / gradientBands);
        const QPointF a = start + course * from;
        const QPointF b = start + course * to;
        QPainterPath strip;
        strip.addPolygon(QPolygonF({a - across, b - across, b + across, a + across}));
        strip.closeSubpath();
        // The middle is held between 0 and 1, so bands beyond the ends take the first or last
        // colour.
        bands.emplace_back(shape.intersected(strip),
                           colorAt(gradient.stops(), std::clamp((from + to) / 2, 0.0, 1.0)));
    }
    return bands;
}

class EmfEngine : public QPaintEngine {
public:
    // Claiming all features makes the painter hand over shapes with their brush and transform,
    // rather than imitate what an engine lacks by other drawing.
    EmfEngine() : QPaintEngine(AllFeatures) {}

    emf::Records records;

    bool begin(QPaintDevice* device) override {
        const QSize pixels(device->width(), device->height());
        records.add(emf::MapMode, words({anisotropic}));
        // The window is eight times the viewport: a drawing of 100 by 50 pixels gets 800 by 400
        // logical units.
        records.add(emf::WindowExtent,
                    words({pixels.width() * unitsPerPixel, pixels.height() * unitsPerPixel}));
        records.add(emf::ViewportExtent, words({pixels.width(), pixels.height()}));
        records.add(emf::BackgroundMode, words({transparentBackground}));
        // Qt gives a text's position on its baseline, so the records must count from there too.
        records.add(emf::TextAlign, words({alignBaseline}));
        // A reader starts with a black pen and a white brush, which no shape of ours should take by chance.
        records.add(emf::SelectObject, words({nullPen}));
        // Agrees with selectedPen_ and selectedBrush_, which start empty. Without these two
        // records, a first shape with no outline would find nothing to change and take the
        // reader's black pen.
        records.add(emf::SelectObject, words({nullBrush}));
        return true;
    }

    bool end() override { return true; }

    // Writes no records, so a state that is set and replaced before anything is drawn leaves no
    // trace in the file.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyFont)
            font_ = state.font();
    }

    void drawPath(const QPainterPath& path) override {
        fill(path);
        stroke(path);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            stroke(path);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawTextItem(const QPointF& point, const QTextItem& item) override {
        const std::optional<QColor> color = shownColor(pen_.color());
        const QString text = item.text();
        if (!color || text.isEmpty())
            return;
        const QFont font = item.font();
        // The root of the determinant is the transform's mean scale, and the absolute value allows
        // for mirroring. Doubling both ways gives a determinant of 4, so 2 * 8 = 16 units to a
        // pixel.
        const double scale = std::sqrt(std::abs(transform_.determinant())) * unitsPerPixel;
        selectFont(font, scale);
        if (color != textColor_) {
            records.add(emf::TextColor, words({emf::colorRef(*color)}));
            textColor_ = color;
        }
        const QFontMetricsF metrics(font);
        std::vector<int> advances;
        int reached = 0;
        for (qsizetype n = 1; n <= text.size(); ++n) {
            // Rounds the whole distance reached, not each letter, so that errors do not add up.
            // Three letters of 10.3 pixels at a scale of 8 reach 82, 165 and 247, which gives
            // advances of 82, 83 and 82.
            const int end = qRound(metrics.horizontalAdvance(text.left(n)) * scale);
            advances.push_back(end - reached);
            reached = end;
        }
        records.text(mapped().map(point).toPoint(), text, advances);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        // Laid on white first, because addBitmap stores three colour channels and no alpha.
        QImage flat(image.copy(source.toRect()).size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image.copy(source.toRect()));
        // The record's target is an upright rectangle, so a turned image is stretched over the box
        // around its place.
        addBitmap(records, flat, mapped().mapRect(target).toRect());
    }

    Type type() const override { return User; }

private:
    // Qt applies the left factor first: a shift of 10 pixels in the painter's transform becomes 80
    // units.
    QTransform mapped() const { return transform_ * QTransform::fromScale(unitsPerPixel, unitsPerPixel); }

    // Curves are flattened after mapping, so their corners are as fine as the logical units. A
    // subpath of one point has nothing to draw and is dropped.
    std::vector<QPolygon> polygonsOf(const QPainterPath& path) const {
        std::vector<QPolygon> polygons;
        for (const QPolygonF& polygon : path.toSubpathPolygons(mapped()))
            if (polygon.size() > 1)
                polygons.push_back(polygon.toPolygon());
        return polygons;
    }

    void fill(const QPainterPath& path) {
        if (brush_.style() == Qt::NoBrush)
            return;
        if (brush_.style() == Qt::LinearGradientPattern) {
            for (const auto& [band, color] :
                 bandsOf(path, *static_cast<const QLinearGradient*>(brush_.gradient())))
                fillWith(band, color);
            return;
        }
        // Gradients that are not linear become one flat colour, the one halfway through their
        // stops; patterned brushes are filled with their plain colour.
        const QGradient* gradient = brush_.gradient();
        fillWith(path,
                 gradient ? shownColor(colorAt(gradient->stops(), 0.5), true) : shownColor(brush_.color()));
    }

    void fillWith(const QPainterPath& path, const std::optional<QColor>& color) {
        const std::vector<QPolygon> polygons = polygonsOf(path);
        if (!color || polygons.empty())
            return;
        // The pen of an earlier outline would otherwise trace the edges of this shape, and of
        // every band in a gradient.
        selectPen(std::nullopt);
        selectBrush(*color);
        const int rule = path.fillRule() == Qt::WindingFill ? 2 : 1;
        // fillRule_ starts at 0, which is neither rule, so the first fill always writes its
        // record.
        if (rule != fillRule_) {
            records.add(emf::PolygonFillMode, words({rule}));
            fillRule_ = rule;
        }
        records.polygons(polygons);
    }

    void stroke(const QPainterPath& path) {
        const std::optional<QColor> color = shownColor(pen_.color());
        if (pen_.style() == Qt::NoPen || !color)
            return;
        // A cosmetic pen keeps its width whatever the painter's scale. Another pen of 1.5 pixels
        // under a doubling transform becomes 1.5 * 16 = 24 units.
        const double scale =
            pen_.isCosmetic() ? unitsPerPixel : std::sqrt(std::abs(transform_.determinant())) * unitsPerPixel;
        selectPen(Stroke{*color, std::max(1, qRound(std::max(pen_.widthF(), 1.0 / unitsPerPixel) * scale)),
                         penStyleOf(pen_.style())});
        selectBrush(std::nullopt);
        for (const QPolygon& line : polygonsOf(path))
            records.polyline(line);
    }

    // What a pen's record is made from; two equal strokes can share one pen.
    struct Stroke {
        QColor color;
        int width;
        int style;
        bool operator==(const Stroke&) const = default;
    };

    /// Selects the stock object for no paint, or makes the paint anew in its handle and selects it.
    /// The paint that held the handle is let go only once nothing selects it any more.
    void selectMade(Handle handle, int none, emf::RecordType maker, const std::optional<QByteArray>& paint) {
        records.add(emf::SelectObject, words({none}));
        // The made paint stays in its handle, unselected, until the next one replaces it. Red,
        // none and then blue writes a deletion only at blue.
        if (!paint)
            return;
        if (made_[handle])
            records.add(emf::DeleteObject, words({handle}));
        records.add(maker, words({handle}) + *paint);
        records.add(emf::SelectObject, words({handle}));
        made_[handle] = true;
    }

    void selectPen(const std::optional<Stroke>& stroke) {
        // Holds only while selectedPen_ names what the records last selected, so pens must be
        // selected through here alone.
        if (stroke == selectedPen_)
            return;
        selectMade(PenHandle, nullPen, emf::CreatePen,
                   stroke
                       ? std::optional(words({stroke->style, stroke->width, 0, emf::colorRef(stroke->color)}))
                       : std::nullopt);
        selectedPen_ = stroke;
    }

    void selectBrush(const std::optional<QColor>& color) {
        if (color == selectedBrush_)
            return;
        selectMade(BrushHandle, nullBrush, emf::CreateBrush,
                   color ? std::optional(words({solidBrush, emf::colorRef(*color), 0})) : std::nullopt);
        selectedBrush_ = color;
    }

    void selectFont(const QFont& font, double scale) {
        // A font set in points has no pixel size and is converted at 96 to the inch: 12 points are
        // 16 pixels.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        // Negative asks for the height of the letters without the space above them: 16 pixels at a
        // scale of 8 give -128.
        const int height = -qRound(pixels * scale);
        // In tenths of a degree, counted against the clock, while Qt's angles run with it: a
        // quarter turn to the right gives -900.
        const int angle = qRound(-std::atan2(transform_.m12(), transform_.m11()) * 1800 / M_PI);
        // Height and angle belong to the key because the painter's transform changes them while
        // the font stays the same.
        const QString key = QString("%1|%2|%3|%4").arg(font.key()).arg(height).arg(angle).arg(font.family());
        if (key == selectedFont_)
            return;
        // Two bytes to a unit. The name is cut at 31, so that the padding below always leaves a
        // closing zero.
        QByteArray face(reinterpret_cast<const char*>(font.family().left(faceNameLength - 1).utf16()),
                        std::min<qsizetype>(font.family().size(), faceNameLength - 1) * 2);
        // Four one-byte fields in one word: italic lowest, then underline, strike-out and the
        // character set.
        const int flags = (font.italic() ? 1 : 0) | (font.underline() ? 1 << 8 : 0) |
                          (font.strikeOut() ? 1 << 16 : 0) | defaultCharacterSet << 24;
        selectMade(FontHandle, systemFont, emf::CreateFont,
                   words({height, 0, angle, angle, font.weight(), flags, 0}) +
                       face.leftJustified(faceNameLength * 2, '\0'));
        selectedFont_ = key;
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    QFont font_;
    std::optional<Stroke> selectedPen_;
    std::optional<QColor> selectedBrush_;
    // Empty until the first text, which therefore always writes its colour.
    std::optional<QColor> textColor_;
    QString selectedFont_;
    /// Whether each handle holds a paint of ours yet.
    std::array<bool, FontHandle + 1> made_{};
    int fillRule_ = 0;
};

/// A surface of screen pixels whose painting becomes the records of a metafile.
class EmfDevice : public QPaintDevice {
public:
    explicit EmfDevice(QSize pixels) : pixels_(pixels) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    emf::Records& records() { return engine_.records; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        // The same 96 to the inch that selectFont uses for points, so that layout and records
        // agree on a text's size.
        constexpr int screenDpi = 96;
        switch (metric) {
        case PdmWidth: return pixels_.width();
        case PdmHeight: return pixels_.height();
        case PdmWidthMM: return qRound(pixels_.width() * 25.4 / screenDpi);
        case PdmHeightMM: return qRound(pixels_.height() * 25.4 / screenDpi);
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return screenDpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize pixels_;
    // Qt asks for the engine through a const method, but painting changes it.
    mutable EmfEngine engine_;
};

} // namespace

QByteArray drawEmf(QSize pixels, const std::function<void(QPainter&)>& paint) {
    EmfDevice device(pixels);
    {
        // The block ends the painter before the records are taken, and while the device it paints
        // on still exists.
        QPainter painter(&device);
        paint(painter);
    }
    return device.records().file(pixels);
}

} // namespace nb::output
