#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <set>

namespace nb::chart {

// The numbers of these enumerations are stored in tables and must stay as they are.

/// The kinds of chart.
enum class Type {
    Pie = 1,
    Ring = 2,
    Area = 3,
    Points = 4,
    Line = 5,
    Bars = 6,
    GroupedBars = 7,
    StackedBars = 8,
    HorizontalBars = 9,
    StackedArea = 10,
    HorizontalStackedBars = 11,
    StepLine = 12,
    BarsInDepth = 13,
    HorizontalGroupedBars = 14,
    SmoothLine = 15,
    PairedBars = 16,
    PercentBars = 17,
};

/// The solid that stands for a value in a bar chart.
enum class BarShape { Rectangle, Cylinder, Triangle };

/// The marker that stands for a value in a point chart.
enum class PointShape {
    Circle,
    Square,
    Diamond,
    TriangleUp,
    TriangleDown,
    Pentagon,
    Hexagon,
    Star,
    Sparkle,
    Plus,
    Cross,
};

/// Where the colours of the series come from: `Custom` takes the look's own, `Shades` varies its first.
enum class ColorScheme { Standard, Custom, Pastel, Earth, Vivid, Shades };

/// How shapes are filled.
enum class Brush { Solid = 1, Gradient, Monochrome };

/// The way that a blend of two colours runs.
enum class Direction { LeftToRight, TopToBottom, FromTopLeft, FromTopRight };

/// How a gradient's light fades on both sides of its peak.
enum class Falloff { Bell, Triangular };

/// Where the legend stands and whether it is a column or a row.
enum class LegendPosition {
    None,
    VerticalTopLeft,
    VerticalBottomLeft,
    VerticalTopRight,
    VerticalBottomRight,
    HorizontalTopLeft,
    HorizontalTopCenter,
    HorizontalTopRight,
    HorizontalBottomLeft,
    HorizontalBottomCenter,
    HorizontalBottomRight,
};

/// The alpha of a colour that lets nothing through.
constexpr int opaque = 255;

/// How many series have a colour of their own.
constexpr int seriesColorCount = 10;

/// One colour for each series.
using SeriesColors = std::array<QColor, seriesColorCount>;

/// The colours of the standard scheme.
SeriesColors standardColors();

/// How one kind of text is written. Both colours carry their own alpha.
struct TextStyle {
    QString fontName = "Inter";
    int fontSize = 9; ///< In points.
    bool bold = false;
    QColor foreColor{71, 82, 99};
    QColor backColor{255, 255, 255, 0};
    int rotation = 0; ///< Degrees clockwise from the text's usual direction.
};

/// A title with its style.
struct Caption {
    QString text{};
    TextStyle style{};
};

/// The sheet behind the chart.
struct Background {
    QColor first{255, 255, 255};
    QColor second{255, 255, 255};
    Direction direction = Direction::TopToBottom;
    int alpha = opaque;
};

/// The light that the gradient brush lays over a shape.
struct Gradient {
    double position = 0.3; ///< Of the peak, from 0 to 1.
    Direction direction = Direction::LeftToRight;
    Falloff falloff = Falloff::Bell;
};

/// The key to the colours.
struct Legend {
    bool shown = true;
    LegendPosition position = LegendPosition::VerticalTopRight;
    bool hidesEmpty = false; ///< Leaves out the entries whose values are all missing or 0.
    TextStyle style{};
};

/// Everything about a chart but its data. The defaults give a chart fit for a report.
struct Look {
    Type type = Type::Line;
    double depth = 0; ///< 0 is flat; as it grows, the depth nears a fixed share of the plot.
    BarShape barShape = BarShape::Rectangle;
    PointShape pointShape = PointShape::Circle;
    std::set<int> detachedRows{}; ///< The slices that are pulled out of a pie or ring.

    Background background{};
    ColorScheme scheme = ColorScheme::Standard;
    SeriesColors seriesColors = standardColors();
    int opacity = opaque;
    Brush brush = Brush::Solid;
    Gradient gradient{};
    QColor axisColor{148, 158, 173};
    QColor zeroLineColor{71, 82, 99};
    bool highlightsHovered = true;
    QColor hoverColor{255, 200, 61};

    Caption title{.style{.fontSize = 14, .bold = true, .foreColor{26, 33, 46}}};
    Caption subtitle{.style{.fontSize = 10}};
    Caption xCaption{.style{.fontSize = 10}}; ///< Under the plot, whichever way the bars run.
    Caption yCaption{.style{.fontSize = 10}}; ///< Left of the plot.
    TextStyle axisLabels{};                   ///< The names of the rows.
    TextStyle scaleLabels{};                  ///< The numbers of the scale.
    TextStyle shapeLabels{.fontSize = 8, .foreColor{26, 33, 46}, .backColor{255, 255, 255, 217}};
    bool showsValues = false;      ///< Labels bars, points, lines and areas.
    bool showsPercentages = false; ///< Labels slices.
    Legend legend{};
};

/// Whether the type shows its rows as slices of a disc.
constexpr bool isRound(Type type) {
    return type == Type::Pie || type == Type::Ring;
}

/// Whether the type's values run from left to right.
constexpr bool isHorizontal(Type type) {
    return type == Type::HorizontalBars || type == Type::HorizontalStackedBars ||
           type == Type::HorizontalGroupedBars;
}

} // namespace nb::chart
