/*
 * Builds one table of named settings for a chart's look, so that a value can be read or written by
 * name without knowing which member holds it. Small functions turn member pointers into paths, and
 * others join a path with a conversion and a limit to make a field. The table is put together on
 * the first call of lookFields() and stays unchanged from then on; lookField() searches it by
 * name. Numbers outside their range are brought to the nearest bound instead of being refused.
 */
#include "charts/look/look_fields.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/script/conversion.h"

#include <algorithm>
#include <type_traits>

namespace nb::charts {
namespace {

using namespace chart;

constexpr int leastFontSize = 4;
constexpr int greatestFontSize = 60;
constexpr int fullTurn = 360;
constexpr double greatestDepth = 99999;

/// The way from a look to one of its parts.
template <class Part>
using Path = std::function<Part&(Look&)>;

// Starts a path at the look itself. The overload below lengthens a path by one step, so
// at(at(&Look::legend), &Legend::style) leads from a look to the style of its legend.
template <class Part>
Path<Part> at(Part Look::*member) {
    return [member](Look& look) -> Part& { return look.*member; };
}

template <class Whole, class Part>
Path<Part> at(Path<Whole> whole, Part Whole::*member) {
    return [whole, member](Look& look) -> Part& { return whole(look).*member; };
}

template <class Part, class Read, class Write>
LookField field(const QString& name, Path<Part> path, Read read, Write write) {
    // A path hands out a mutable reference and so cannot start at a const look. Reading therefore
    // works on a copy of the whole look, while writing goes straight to the caller's.
    return {name, [path, read](Look look) -> Value { return read(path(look)); },
            [path, write](Look& look, const Value& value) { write(path(look), value); }};
}

LookField text(const QString& name, Path<QString> path) {
    return field(name, path, std::identity(), [](QString& part, const Value& value) { part = value.text(); });
}

LookField flag(const QString& name, Path<bool> path) {
    return field(name, path, std::identity(), [](bool& part, const Value& value) { part = value.flag(); });
}

// One `Number` is deduced from the path and both bounds, so the bounds must have exactly the
// part's type: 0.0, not 0, for a double. An enumeration is read and written as an int, and all
// numbers between its two bounding enumerators are accepted.
template <class Number>
LookField number(const QString& name, Path<Number> path, Number lowest, Number highest) {
    using Plain = std::conditional_t<std::is_enum_v<Number>, int, Number>;
    const auto write = [low = static_cast<double>(lowest),
                        high = static_cast<double>(highest)](Number& part, const Value& value) {
        // Clamping comes before the cast, so a number too large for an int never reaches the
        // conversion. The cast drops decimals: a font size of 12.9 becomes 12, and one of 100
        // becomes 60.
        part = static_cast<Number>(static_cast<Plain>(std::clamp(value.number(), low, high)));
    };
    return field(
        name, path, [](Number part) { return static_cast<Plain>(part); }, write);
}

LookField color(const QString& name, Path<QColor> path) {
    return field(name, path, colorNumber, [](QColor& part, const Value& value) {
        // The alpha is saved before the colour is replaced and put back afterwards. Without this,
        // writing a colour would undo what the field made by alpha() had written to the same part.
        const int alpha = part.alpha();
        part = colorFromNumber(clampedInt(value.number()));
        part.setAlpha(alpha);
    });
}

LookField alpha(const QString& name, Path<QColor> path) {
    const auto write = [](QColor& part, const Value& value) {
        part.setAlpha(std::clamp(clampedInt(value.number()), 0, opaque));
    };
    return field(
        name, path, [](const QColor& part) { return part.alpha(); }, write);
}

// Each name is the element followed by the property, as in `TitleFontSize`. The colour and alpha
// fields of one ground share a single QColor and can be written in either order, since each leaves
// the other's share alone.
void addStyle(std::vector<LookField>& fields, const QString& element, const Path<TextStyle>& style) {
    fields.insert(
        fields.end(),
        {
            text(element + "FontName", at(style, &TextStyle::fontName)),
            number(element + "FontSize", at(style, &TextStyle::fontSize), leastFontSize, greatestFontSize),
            flag(element + "Bold", at(style, &TextStyle::bold)),
            color(element + "ForeColor", at(style, &TextStyle::foreColor)),
            color(element + "BackColor", at(style, &TextStyle::backColor)),
            alpha(element + "ForeAlpha", at(style, &TextStyle::foreColor)),
            alpha(element + "BackAlpha", at(style, &TextStyle::backColor)),
            number(element + "Rotation", at(style, &TextStyle::rotation), -fullTurn, fullTurn),
        });
}

void addCaption(std::vector<LookField>& fields, const QString& element, const Path<Caption>& caption) {
    fields.push_back(text(element + "Text", at(caption, &Caption::text)));
    addStyle(fields, element, at(caption, &Caption::style));
}

std::vector<LookField> singleFields() {
    const Path<Background> background = at(&Look::background);
    const Path<Gradient> gradient = at(&Look::gradient);
    const Path<Legend> legend = at(&Look::legend);
    return {
        number("ChartType", at(&Look::type), Type::Pie, Type::PercentBars),
        number("Depth", at(&Look::depth), 0.0, greatestDepth),
        number("BarShape", at(&Look::barShape), BarShape::Rectangle, BarShape::Triangle),
        number("PointShape", at(&Look::pointShape), PointShape::Circle, PointShape::Cross),
        number("Opacity", at(&Look::opacity), 0, opaque),
        color("BackgroundColor1", at(background, &Background::first)),
        color("BackgroundColor2", at(background, &Background::second)),
        number("BackgroundBlend", at(background, &Background::direction), Direction::LeftToRight,
               Direction::FromTopRight),
        number("BackgroundAlpha", at(background, &Background::alpha), 0, opaque),
        number("ColorScheme", at(&Look::scheme), ColorScheme::Standard, ColorScheme::Shades),
        number("Brush", at(&Look::brush), Brush::Solid, Brush::Monochrome),
        number("GradientPosition", at(gradient, &Gradient::position), 0.0, 1.0),
        number("GradientDirection", at(gradient, &Gradient::direction), Direction::LeftToRight,
               Direction::FromTopRight),
        number("GradientFalloff", at(gradient, &Gradient::falloff), Falloff::Bell, Falloff::Triangular),
        color("AxisColor", at(&Look::axisColor)),
        color("ZeroLineColor", at(&Look::zeroLineColor)),
        flag("HighlightsHovered", at(&Look::highlightsHovered)),
        color("HoverColor", at(&Look::hoverColor)),
        flag("ShowsValues", at(&Look::showsValues)),
        flag("ShowsPercentages", at(&Look::showsPercentages)),
        flag("LegendShown", at(legend, &Legend::shown)),
        flag("LegendHidesEmpty", at(legend, &Legend::hidesEmpty)),
        number("LegendPosition", at(legend, &Legend::position), LegendPosition::None,
               LegendPosition::HorizontalBottomRight),
    };
}

std::vector<LookField> allFields() {
    std::vector<LookField> fields = singleFields();
    addCaption(fields, "Title", at(&Look::title));
    addCaption(fields, "Subtitle", at(&Look::subtitle));
    addCaption(fields, "XCaption", at(&Look::xCaption));
    addCaption(fields, "YCaption", at(&Look::yCaption));
    addStyle(fields, "Legend", at(at(&Look::legend), &Legend::style));
    addStyle(fields, "ShapeLabels", at(&Look::shapeLabels));
    addStyle(fields, "AxisLabels", at(&Look::axisLabels));
    addStyle(fields, "ScaleLabels", at(&Look::scaleLabels));
    for (int series = 0; series < seriesColorCount; ++series) {
        // Indices start at 0 and names at 1, so seriesColors[0] is `SeriesColor1`. An array
        // element has no member pointer, hence the lambda; it captures the index by value because
        // it runs long after the loop has ended.
        fields.push_back(color(QString("SeriesColor%1").arg(series + 1),
                               [series](Look& look) -> QColor& { return look.seriesColors[series]; }));
    }
    return fields;
}

} // namespace

// The list is built once and never changed, so references to its fields may be kept for the rest
// of the run, as LookSetting does.
const std::vector<LookField>& lookFields() {
    static const std::vector<LookField> fields = allFields();
    return fields;
}

const LookField& lookField(const QString& name) {
    // Names must match exactly, including upper and lower case.
    const auto found = std::ranges::find(lookFields(), name, &LookField::name);
    if (found == lookFields().end())
        throw Error(QString("A chart has no setting '%1'.").arg(name), name);
    return *found;
}

int alphaOfTransparency(double percent) {
    constexpr double alphaPerPercent = 2.55;
    // The product loses its decimals before it is subtracted: 50 percent gives 127.5, so the alpha
    // is `opaque` less 127. A percentage below 0 counts as 0 and leaves the colour opaque.
    return opaque - static_cast<int>(std::clamp(percent, 0.0, 100.0) * alphaPerPercent);
}

} // namespace nb::charts
