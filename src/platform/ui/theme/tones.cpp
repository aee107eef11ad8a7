/*
 * Turns a set pair of fill and text colours into the pair that is painted. The fill is settled
 * first, since the text is then judged by its contrast to that fill. Only glaring fills and black
 * change, while text is adjusted when it glares or when its fill has changed. An invalid colour
 * passes through as it is.
 */
#include "platform/ui/theme/tones.h"

#include "platform/ui/theme/colors.h"

#include <algorithm>
#include <cmath>

namespace nb::theme {
namespace {

/// Luminance and contrast are those of the web accessibility guidelines.
double luminance(const QColor& color) {
    const auto linear = [](double channel) { return std::pow(channel, 2.2); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor& one, const QColor& other) {
    // Keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    constexpr double flare = 0.05;
    const double ratio = (luminance(one) + flare) / (luminance(other) + flare);
    // Makes the order of the two colours irrelevant, so the result is at least 1.
    return std::max(ratio, 1 / ratio);
}

bool glares(const QColor& color) {
    constexpr float leastSaturation = 0.85F;
    constexpr float palest = 0.88F;
    return color.isValid() && color.hslSaturationF() >= leastSaturation && color.lightnessF() < palest;
}

// The colour must have a hue, which greys lack; callers ensure this by passing only colours that
// glare.
QColor withTone(const QColor& color, float saturation, float lightness) {
    // Pure yellow turns greenish when it is calmed, so it leans to amber.
    constexpr float amber = 48 / 360.0F;
    const float hue = color.hslHue() == colors::yellow.hslHue() ? amber : color.hslHueF();
    return QColor::fromHslF(hue, saturation, lightness).toRgb();
}

/// Green and cyan look far louder than the other hues at the same saturation.
QColor pastel(const QColor& color) {
    constexpr float lightness = 0.82F;
    constexpr float usualSaturation = 0.85F;
    constexpr float greenSaturation = 0.52F;
    // Cyan (0, 255, 255) counts as greenish through the >=, while yellow (255, 255, 0) does not,
    // as its green is no greater than its red.
    const bool isGreenish = color.green() > color.red() && color.green() >= color.blue();
    return withTone(color, isGreenish ? greenSaturation : usualSaturation,
                    std::max(color.lightnessF(), lightness));
}

QColor deep(const QColor& color) {
    constexpr float saturation = 0.58F;
    constexpr float lightest = 0.42F;
    return withTone(color, saturation, std::min(color.lightnessF(), lightest));
}

QColor glowing(const QColor& color) {
    constexpr float saturation = 0.9F;
    constexpr float darkest = 0.76F;
    return withTone(color, saturation, std::max(color.lightnessF(), darkest));
}

QColor calmFill(const Tones& set) {
    // Black has no saturation and would pass the glare test below unchanged, so it is caught
    // first.
    if (set.back == colors::black)
        return colors::display;
    if (!glares(set.back))
        return set.back;
    constexpr float darkBelow = 0.35F;
    const bool carriesLightText = set.fore.isValid() && luminance(set.fore) > luminance(set.back) &&
                                  colors::readableOn(set.back) == colors::white;
    return carriesLightText || set.back.lightnessF() < darkBelow ? deep(set.back) : pastel(set.back);
}

QColor calmText(QColor text, const QColor& ground) {
    constexpr double readableContrast = 4.5;
    constexpr int mostSteps = 16;
    constexpr double step = 0.12;
    const QColor extreme = colors::readableOn(ground);
    if (glares(text))
        text = extreme == colors::white ? glowing(text) : colors::blend(text, extreme, step);
    // The step limit ends the loop even if the contrast never reaches 4.5.
    for (int steps = 0; steps < mostSteps && contrast(text, ground) < readableContrast; ++steps)
        text = colors::blend(text, extreme, step);
    return text;
}

} // namespace

Tones calmed(const Tones& set) {
    const QColor back = calmFill(set);
    // Text that does not glare on an unchanged fill stays exactly as set, even where its contrast
    // is low, such as light grey on white.
    if (!set.fore.isValid() || (back == set.back && !glares(set.fore)))
        return {back, set.fore};
    return {back, calmText(set.fore, back.isValid() ? back : colors::window)};
}

} // namespace nb::theme
