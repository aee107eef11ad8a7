/*
 * Turns a look into the colours and brushes that shapes are painted with. shapeColor picks a base
 * colour from the brush kind, the scheme and the index, then sets the look's opacity; shapeBrush
 * fills with a given colour or runs a light across it as a gradient. The brushes are built from
 * two basic changes, lit for brightness and faded for alpha. No state is kept, so the calls may
 * come in any order.
 */
#include "platform/chart/paints.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nb::chart {
namespace {

using Swatches = std::array<QRgb, seriesColorCount>;

// Neighbours differ in hue and in lightness, since they touch in stacks and pies.
constexpr Swatches standard{0x3573d9, 0xf28c33, 0x1fa88c, 0xdb4c5e, 0x8a63d2,
                            0xe6bd2e, 0x4cbfe6, 0x96633f, 0xea85bd, 0x5f6f85};
constexpr Swatches pastel{0x8fb5f0, 0xf9bf8f, 0x8cd6bf, 0xf29ca6, 0xbfa8ed,
                          0xf0dc8a, 0xa3e0f0, 0xc9ab94, 0xf5c4e1, 0xaab5c4};
constexpr Swatches earth{0x3f6b5c, 0xd19a4a, 0x9c4a32, 0x94a860, 0x44587a,
                         0xdec48f, 0x6e4b63, 0x7fa8a8, 0x54402e, 0xd9826b};
constexpr Swatches vivid{0x0a5cff, 0xff7a00, 0x00b84a, 0xeb1433, 0x8f1fff,
                         0xffd000, 0x00c8e6, 0x8a4b00, 0xff3db5, 0x242e3d};

constexpr QRgb monochromeGrey = 0x5c5c5c;
constexpr double gradientPeakLight = 0.55;
constexpr int gradientSteps = 20;

/// Later rounds through a palette are lighter or darker than the first.
constexpr std::array lightOfRound{0.0, 0.45, -0.35};

/// One of `count` steps from dark to light, taken alternately from both halves to set neighbours apart.
QColor shadeOf(const QColor& color, int index, int count) {
    constexpr double darkest = -0.4;
    constexpr double lightest = 0.7;
    if (count < 2)
        return color;
    // Odd indexes start in the upper half: five shades take the steps 0, 3, 1, 4, 2, which give
    // the lights -0.4, 0.425, -0.125, 0.7 and 0.15.
    const int step = index / 2 + (index % 2) * ((count + 1) / 2);
    return lit(color, std::lerp(darkest, lightest, step / (count - 1.0)));
}

// The index is not checked and must lie from 0 to 9; schemeColor wraps it first.
QColor paletteColor(const Look& look, int index) {
    switch (look.scheme) {
    case ColorScheme::Custom: return look.seriesColors[index];
    case ColorScheme::Pastel: return pastel[index];
    case ColorScheme::Earth: return earth[index];
    case ColorScheme::Vivid: return vivid[index];
    default: return standard[index];
    }
}

QColor schemeColor(const Look& look, int index, int count) {
    const QColor& primary = look.seriesColors.front();
    // The order of these tests matters: a monochrome brush overrides the scheme, and shades come
    // before the palettes.
    if (look.brush == Brush::Monochrome)
        return shadeOf(monochromeGrey, index, count);
    if (look.scheme == ColorScheme::Shades)
        return shadeOf(primary, index, count);
    // With a gradient brush the first shape takes the look's first colour, even under a named
    // palette.
    if (look.brush == Brush::Gradient && index == 0)
        return primary;
    // Index 12 is colour 2 in round 1, so it is lightened by 0.45. From index 30 on the colours
    // repeat exactly.
    const double light = lightOfRound[index / seriesColorCount % lightOfRound.size()];
    return lit(paletteColor(look, index % seriesColorCount), light);
}

QLineF course(Direction direction) {
    switch (direction) {
    case Direction::TopToBottom: return {0, 0, 0, 1};
    case Direction::FromTopLeft: return {0, 0, 1, 1};
    case Direction::FromTopRight: return {1, 0, 0, 1};
    default: return {0, 0, 1, 0};
    }
}

QBrush blend(Direction direction, const QGradientStops& stops) {
    const QLineF line = course(direction);
    QLinearGradient gradient(line.p1(), line.p2());
    // The line is given in shares of the painted shape's bounds, so each shape shows the whole
    // blend whatever its size.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

/// The share of the peak's light that reaches a place of the shape.
double glow(const Gradient& gradient, double place) {
    const double peak = std::clamp(gradient.position, 0.0, 1.0);
    // With the peak at 1, the end of the shape would otherwise divide 0 by 0.
    if (place == peak)
        return 1;
    const double nearness = place < peak ? place / peak : (1 - place) / (1 - peak);
    if (gradient.falloff == Falloff::Triangular)
        return nearness;
    // Half of a cosine wave, flat at both ends: a nearness of 0.25 gives about 0.15, and 0.5 gives
    // 0.5.
    return (1 - std::cos(nearness * std::numbers::pi)) / 2;
}

} // namespace

SeriesColors standardColors() {
    SeriesColors colors;
    std::ranges::copy(standard, colors.begin());
    return colors;
}

QColor lit(const QColor& color, double light) {
    const double target = light > 0 ? 255 : 0;
    // A light of 0.45 takes a channel of 100 to 170, and -0.35 takes it to 65. Lights beyond -1
    // and 1 would leave the channel's range.
    const auto mixed = [&](int channel) { return qRound(std::lerp(channel, target, std::abs(light))); };
    return {mixed(color.red()), mixed(color.green()), mixed(color.blue()), color.alpha()};
}

QColor faded(const QColor& color, double share) {
    return {color.red(), color.green(), color.blue(), qRound(color.alpha() * share)};
}

QColor shapeColor(const Look& look, int index, int count) {
    QColor color = schemeColor(look, index, count);
    // This replaces the alpha that a custom colour brought along.
    color.setAlpha(std::clamp(look.opacity, 0, opaque));
    return color;
}

QBrush shapeBrush(const Look& look, const QColor& color) {
    if (look.brush != Brush::Gradient)
        return color;
    QGradientStops stops;
    // Stops are joined by straight blends, so it takes many of them to follow the bell.
    for (int step = 0; step <= gradientSteps; ++step) {
        const double place = static_cast<double>(step) / gradientSteps;
        stops.append({place, lit(color, gradientPeakLight * glow(look.gradient, place))});
    }
    return blend(look.gradient.direction, stops);
}

QBrush roundingBrush(int opacity, Direction across) {
    const auto shadow = [&](double share) { return faded(QColor(0, 0, 0, opacity), share); };
    const auto gleam = [&](double share) { return faded(QColor(255, 255, 255, opacity), share); };
    return blend(across, {{0, shadow(0.12)}, {0.3, gleam(0.32)}, {0.65, shadow(0)}, {1, shadow(0.3)}});
}

QBrush backgroundBrush(const Background& background) {
    const double share = std::clamp(background.alpha, 0, opaque) / static_cast<double>(opaque);
    const QColor first = faded(background.first, share);
    const QColor second = faded(background.second, share);
    if (first == second)
        return first;
    return blend(background.direction, {{0, first}, {1, second}});
}

} // namespace nb::chart
