#include "platform/ui/theme/theme.h"

#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/flat_style.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace nb::theme {
namespace {

QFont fontOf(const QStringList& families, double points) {
    QFont font(families);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QPalette lightPalette() {
    QPalette palette(colors::key, colors::window);
    palette.setColor(QPalette::Base, colors::field);
    palette.setColor(QPalette::AlternateBase, colors::readOnlyField);
    palette.setColor(QPalette::Highlight, colors::accent);
    palette.setColor(QPalette::HighlightedText, colors::white);
    palette.setColor(QPalette::Link, colors::accent);
    palette.setColor(QPalette::Mid, colors::outline);
    palette.setColor(QPalette::PlaceholderText, colors::disabledText);
    palette.setColor(QPalette::ToolTipBase, colors::display);
    palette.setColor(QPalette::ToolTipText, colors::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors::text);
        palette.setColor(QPalette::Disabled, role, colors::disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colors::disabledFill);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, colors::outline);
    return palette;
}

/// An icon drawn from one of the program's SVG drawings, read only when it is first drawn at a size:
/// Qt's own reads a drawing once more when it is given, to see that it is one.
class DrawingIcon : public QIconEngine {
public:
    explicit DrawingIcon(QString resource) : resource_(std::move(resource)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The sizes and modes go in a character each: the key is made at every draw.
        const auto character = [](int number) { return QChar(char16_t(std::clamp(number, 0, 0xffff))); };
        const QString key = "nb-drawing:" + resource_ + character(size.width()) + character(size.height()) +
                            character(mode * 2 + state);
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn))
            return drawn;
        drawn = draw(size, mode);
        if (!drawn.isNull())
            QPixmapCache::insert(key, drawn);
        return drawn;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QIconEngine* clone() const override { return new DrawingIcon(resource_); }
    QString key() const override { return "svg"; }

private:
    /// The drawing at its own proportions within the size, and in other modes tinted by the style.
    QPixmap draw(const QSize& size, QIcon::Mode mode) const {
        QSvgRenderer renderer(resource_);
        if (!renderer.isValid())
            return {};
        QSize fitted = renderer.defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull())
                drawn = generated;
        }
        return drawn;
    }

    QString resource_;
};

} // namespace

void apply() {
    if (dynamic_cast<FlatStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(font());
    QToolTip::setPalette(lightPalette());
    QToolTip::setFont(font());
}

QFont font(double points) {
    return fontOf({"Inter"}, points);
}

QFont figureFont(double points) {
    // Inter's tabular figures are a font feature, which Qt cannot switch on before 6.7.
    return fontOf({"Noto Sans"}, points);
}

QFont fixedFont(double points) {
    QFont font = fontOf({"DejaVu Sans Mono"}, points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QIcon icon(const QString& resource) {
    // Icons hold drawings of the application's, so they go with it.
    static QHash<QString, QIcon>* read = [] {
        static QHash<QString, QIcon> icons;
        qAddPostRoutine([] { icons.clear(); });
        return &icons;
    }();
    const auto found = read->constFind(resource);
    if (found != read->constEnd())
        return *found;
    const bool isDrawing = resource.startsWith(u':') && resource.endsWith(".svg") && QFile::exists(resource);
    return *read->insert(resource, isDrawing ? QIcon(new DrawingIcon(resource)) : QIcon(resource));
}

int widthForDigits(const QWidget& box, int digits) {
    constexpr int padding = 16;
    return digitsWidth(box, digits) + padding;
}

namespace {

/// What the width of a row of digits depends on. The font itself is the key: spelling it out as text
/// costs more than measuring does once it is known, and every box asks for its width several times.
struct DigitsRow {
    QFont font;
    int dpi = 0;
    int digits = 0;
    bool operator==(const DigitsRow&) const = default;
};

size_t qHash(const DigitsRow& row, size_t seed = 0) {
    return qHashMulti(seed, row.font, row.dpi, row.digits);
}

} // namespace

int digitsWidth(const QWidget& box, int digits) {
    // Measuring a row of digits shapes it and loads its glyph again each time, and a window has
    // many boxes of a few fonts and widths.
    static QHash<DigitsRow, int>* measured = [] {
        static QHash<DigitsRow, int> widths;
        qAddPostRoutine([] { widths.clear(); });
        return &widths;
    }();
    const DigitsRow key{box.font(), box.logicalDpiY(), digits};
    if (const auto found = measured->constFind(key); found != measured->constEnd())
        return *found;
    return *measured->insert(key, box.fontMetrics().horizontalAdvance(QString(digits, '0')));
}

namespace {

void paintPlate(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border,
                double radius) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? border : fill);
    painter.setBrush(fill);
    // A line lies on whole pixels when its middle is between them.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

bool isWhole(double number) {
    return number == std::round(number);
}

/// Whether a plate drawn once into a picture lands on the same pixels as one drawn in place.
bool takesPictures(const QPainter& painter) {
    const QTransform& transform = painter.worldTransform();
    return transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) &&
           isWhole(transform.dy()) && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.device() != nullptr && isWhole(painter.device()->devicePixelRatioF());
}

/// The straight sides of a kind of plate (top, bottom, left, right) as the colours of their lines, top to
/// bottom or left to right, one for each of the picture's pixels: a side is then filled line by line,
/// which costs a fraction of stretching the picture over it. A side with a line that lets the ground
/// show through in part, or that changes colour along the side, is none, and is drawn from the picture.
using PlateSides = std::array<std::optional<std::vector<QRgb>>, 4>;

PlateSides sidesOf(const QImage& model, int corner, int scale) {
    const auto line = [&](bool across, int middle, int from, int to) -> std::optional<std::vector<QRgb>> {
        std::vector<QRgb> colors;
        for (int depth = from; depth < to; ++depth) {
            const QRgb color = across ? model.pixel(middle, depth) : model.pixel(depth, middle);
            for (int along = middle + 1; along < middle + scale; ++along)
                if ((across ? model.pixel(along, depth) : model.pixel(depth, along)) != color)
                    return std::nullopt;
            if (qAlpha(color) != 0 && qAlpha(color) != 255)
                return std::nullopt;
            colors.push_back(color);
        }
        return colors;
    };
    const int middle = corner * scale;
    const int end = (2 * corner + 1) * scale;
    return {line(true, middle, 0, middle), line(true, middle, middle + scale, end),
            line(false, middle, 0, middle), line(false, middle, middle + scale, end)};
}

/// Fills the side of a plate at `side` line by line, top to bottom or left to right, each line of
/// `colors` one of the picture's pixels deep: lines of one colour together, and clear ones not at all.
void fillSide(QPainter& painter, const std::vector<QRgb>& colors, bool across, const QRect& side, int scale) {
    const double pixel = 1.0 / scale;
    for (std::size_t first = 0; first < colors.size();) {
        std::size_t last = first;
        while (last + 1 < colors.size() && colors[last + 1] == colors[first])
            ++last;
        if (qAlpha(colors[first]) == 255) {
            const double from = double(first) * pixel;
            const double depth = double(last + 1 - first) * pixel;
            painter.fillRect(across ? QRectF(side.left(), side.top() + from, side.width(), depth)
                                    : QRectF(side.left() + from, side.top(), depth, side.height()),
                             QColor::fromRgb(colors[first]));
        }
        first = last + 1;
    }
}

} // namespace

void drawPlate(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border,
               double radius) {
    // The corners of a plate are the same at any size: they are drawn once for each kind of plate and
    // put together with its straight sides and its middle. Most of a window's first paint would
    // otherwise go to antialiasing the corners of its keys.
    const int corner = static_cast<int>(std::ceil(radius)) + 2;
    const int side = 2 * corner + 1;
    if (area.width() < side || area.height() < side || !takesPictures(painter)) {
        painter.save();
        paintPlate(painter, QRectF(area), fill, border, radius);
        painter.restore();
        return;
    }
    const int scale = static_cast<int>(painter.device()->devicePixelRatioF());
    const QColor edge = border.isValid() ? border : fill;
    const std::array<uint, 5> kind{fill.rgba(), edge.rgba(), static_cast<uint>(radius * 64),
                                   static_cast<uint>(scale), 0x706c6174};
    const QString key(reinterpret_cast<const QChar*>(kind.data()), sizeof(kind) / sizeof(QChar));
    static QHash<QString, PlateSides>* sidesOfKind = [] {
        static QHash<QString, PlateSides> sides;
        qAddPostRoutine([] { sides.clear(); });
        return &sides;
    }();
    QPixmap model;
    if (!QPixmapCache::find(key, &model)) {
        model = QPixmap(side * scale, side * scale);
        model.setDevicePixelRatio(scale);
        model.fill(Qt::transparent);
        QPainter onModel(&model);
        paintPlate(onModel, QRectF(0, 0, side, side), fill, border, radius);
        onModel.end();
        QPixmapCache::insert(key, model);
    }
    auto sides = sidesOfKind->constFind(key);
    if (sides == sidesOfKind->constEnd())
        sides = sidesOfKind->insert(key, sidesOf(model.toImage(), corner, scale));
    // A painter that fades what it draws fades a fill otherwise than a picture.
    const bool fills = painter.opacity() == 1.0;

    // Left to right and top to bottom: a corner, the side between the corners, the other corner.
    const int x[] = {area.left(), area.left() + corner, area.right() + 1 - corner};
    const int y[] = {area.top(), area.top() + corner, area.bottom() + 1 - corner};
    const int widths[] = {corner, area.width() - 2 * corner, corner};
    const int heights[] = {corner, area.height() - 2 * corner, corner};
    const int from[] = {0, corner, corner + 1};
    const int fromLength[] = {corner, 1, corner};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target(x[column], y[row], widths[column], heights[row]);
            // The sides in the order of `PlateSides`; the corners and the middle are none.
            const int sideIndex = row == 1      ? (column == 0   ? 2
                                                   : column == 2 ? 3
                                                                 : -1)
                                  : column == 1 ? (row == 0 ? 0 : 1)
                                                : -1;
            if (row == 1 && column == 1)
                painter.fillRect(target, fill);
            else if (sideIndex >= 0 && fills && (*sides)[sideIndex])
                fillSide(painter, *(*sides)[sideIndex], row != 1, target, scale);
            else
                painter.drawPixmap(target, model,
                                   QRect(from[column] * scale, from[row] * scale, fromLength[column] * scale,
                                         fromLength[row] * scale));
        }
    }
    painter.restore();
}

void drawChevron(QPainter& painter, const QRect& area, Qt::ArrowType direction, const QColor& color) {
    static constexpr QPointF pointingDown[] = {{-3.25, -1.6}, {0, 1.6}, {3.25, -1.6}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(QRectF(area).center());
    painter.rotate(direction == Qt::UpArrow      ? 180
                   : direction == Qt::LeftArrow  ? 90
                   : direction == Qt::RightArrow ? -90
                                                 : 0);
    painter.drawPolyline(pointingDown, std::size(pointingDown));
    painter.restore();
}

} // namespace nb::theme
