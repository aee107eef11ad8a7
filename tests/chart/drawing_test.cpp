/*
 * Draws charts into images and judges them without reference pictures. Some tests compare hashes
 * to see that two looks differ, some ask a grid of points which series and row lies there, and
 * others read the placed labels or count pixels of a marker colour. Data and Look go into a
 * Drawing, which then answers all of these questions. The same helpers and picture size serve most
 * of the tests, and many run over every chart type or over a range of depths.
 */
#include "platform/chart/drawing.h"

#include "platform/chart/paints.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTransform>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace nb::chart {
namespace {

constexpr QSizeF size{640, 420};

std::vector<Type> allTypes() {
    std::vector<Type> types;
    // The types are numbered from 1 to 17 without a gap, so a new one must be added to this range
    // to be tested.
    for (int number = 1; number <= 17; ++number)
        types.push_back(static_cast<Type>(number));
    return types;
}

Data sales() {
    const QStringList quarters{"Q1", "Q2", "Q3", "Q4"};
    // Three series of four rows make the 12 items that the tests count. The quarters are given
    // twice, once for the axis and once for the slices of a pie.
    return {{{"North", {9, 7, 8, 12}}, {"South", {4, 5, 2, 6}}, {"West", {1, 3, 5, 3}}}, quarters, quarters};
}

QByteArray fingerprint(const Look& look) {
    // The hash reads the image's own memory without a copy, so the image has to be held in a
    // variable until it is done. Two looks count as the same picture when all bytes agree.
    const QImage image = Drawing(sales(), look, size).toImage();
    return QCryptographicHash::hash({image.constBits(), image.sizeInBytes()}, QCryptographicHash::Sha1);
}

QStringList textsOf(const Drawing& drawing) {
    QStringList texts;
    for (const PlacedLabel& placed : drawing.labels())
        texts.append(placed.label.text());
    return texts;
}

/// How many points of a coarse grid hit each series and row.
std::map<std::pair<int, int>, int> hitsOf(const Drawing& drawing, int step) {
    std::map<std::pair<int, int>, int> hits;
    // One hit stands for about step by step pixels. Counts can therefore be compared as areas, but
    // a shape narrower than the step may be missed altogether.
    for (int x = 0; x < size.width(); x += step) {
        for (int y = 0; y < size.height(); y += step) {
            if (const auto item = drawing.itemAt(QPointF(x, y)))
                ++hits[{item->series, item->row}];
        }
    }
    return hits;
}

QPolygonF outlineOf(const PlacedLabel& placed) {
    // One pixel less each way, so that labels which merely touch do not count as overlapping.
    QRectF box({}, placed.label.size() - QSizeF(1, 1));
    // Centred on the origin first, because the transform turns about that point before it moves
    // the box to its place. A direction of (1, 0) leaves the box level, and (0, 1) stands it on
    // end.
    box.moveCenter({});
    const QPointF way = placed.label.direction();
    return QTransform(way.x(), way.y(), -way.y(), way.x(), placed.center.x(), placed.center.y())
        .map(QPolygonF(box));
}

TEST(Drawing, EachTypeIsItsOwnPictureAndShowsEveryValue) {
    QSet<QByteArray> pictures;
    for (const Type type : allTypes()) {
        for (const double depth : {0, 220}) {
            const Look look{.type = type, .depth = depth};
            pictures.insert(fingerprint(look));
            EXPECT_EQ(hitsOf(Drawing(sales(), look, size), 7).size(), 12u)
                << int(type) << " at depth " << depth;
        }
    }
    // 17 types at two depths make 34 pictures. The set keeps equal ones once, so any type that
    // looks like another, or that ignores its depth, lowers the number.
    EXPECT_EQ(pictures.size(), 34);
}

TEST(Drawing, AreasAreInProportionToValues) {
    for (const Type type : {Type::Bars, Type::HorizontalBars, Type::Pie, Type::Ring}) {
        auto hits = hitsOf(Drawing({{{"", {1, 3}}}}, {.type = type}, size), 3);
        // The values 1 and 3 must give areas in the ratio 1 to 3. For bars this holds as long as
        // the scale starts at zero and both are equally wide. The tolerance covers the coarse grid
        // of 3 pixels.
        EXPECT_NEAR((hits[{0, 1}] / static_cast<double>(hits[{0, 0}])), 3, 0.15) << int(type);
    }
}

TEST(Drawing, ShapesPositionsAndBrushesAllLookDifferent) {
    std::vector<Look> looks;
    // The numbers from 0 to 10 cover both the marker shapes and the places of the legend, which
    // makes 22 looks.
    for (int number = 0; number <= 10; ++number) {
        looks.push_back({.type = Type::Points, .pointShape = PointShape(number)});
        looks.push_back({.legend{.position = LegendPosition(number)}});
    }
    for (int number = 0; number < 4; ++number) {
        for (const Falloff falloff : {Falloff::Bell, Falloff::Triangular})
            looks.push_back(
                {.type = Type::Bars, .brush = Brush::Gradient, .gradient{0.3, Direction(number), falloff}});
        looks.push_back({.background{Qt::white, Qt::blue, Direction(number)}});
    }
    for (const BarShape shape : {BarShape::Rectangle, BarShape::Cylinder, BarShape::Triangle})
        looks.push_back({.type = Type::Bars, .barShape = shape});
    looks.push_back({.type = Type::Pie});
    looks.push_back({.type = Type::Pie, .detachedRows{1}});

    QSet<QByteArray> pictures;
    for (const Look& look : looks)
        pictures.insert(fingerprint(look));
    // Every look must differ from all the others in the list, not just from those of its own
    // group. A setting that the drawing ignores shows up here as a missing picture.
    EXPECT_EQ(pictures.size(), std::ssize(looks));
}

TEST(Drawing, ThePointChartsKeyShowsItsMarker) {
    // Without values, only the key can tell the shapes apart.
    const Data data{{{"Empty", {NAN, NAN}}}};
    const auto picture = [&](PointShape shape) {
        return Drawing(data, {.type = Type::Points, .pointShape = shape}, size).toImage();
    };
    // A value of NAN draws no marker in the chart, so a difference between the two pictures must
    // come from the key.
    EXPECT_NE(picture(PointShape::Circle), picture(PointShape::Cross));
}

TEST(Drawing, LabelsStayApartAndOnTheSheet) {
    // Far more text than the sheet can hold: a series name of 200 letters, 60 rows with names
    // repeated up to five times, and all of these names joined as title and captions. Labels may
    // be left out for lack of room, but those that are placed must keep the rules below.
    Data data{{{QString(200, 'W'), std::vector<double>(60, 1234.5)}}};
    for (int row = 0; row < 60; ++row)
        data.axisLabels.append(QString("A long name of row %1 ").arg(row).repeated(1 + row % 5));
    data.sliceLabels = data.axisLabels;

    for (const Type type : {Type::Bars, Type::HorizontalBars, Type::Line, Type::Pie}) {
        for (const int rotation : {0, 5, 45, 90, 180, 270, 325, 345}) {
            Look look{.type = type, .depth = 100, .showsValues = true, .showsPercentages = true};
            look.title.text = look.xCaption.text = look.yCaption.text = data.axisLabels.join(' ');
            // Both axes are turned together. The angles take in level, upright and upside-down
            // text as well as slight and steep slants, where the box around a label is much larger
            // than the label itself.
            look.axisLabels.rotation = look.scaleLabels.rotation = rotation;
            const Drawing drawing(data, look, size);
            SCOPED_TRACE(testing::Message() << "type " << int(type) << " at " << rotation);
            std::vector<QPolygonF> earlier;
            for (const PlacedLabel& placed : drawing.labels()) {
                // The turned outline is compared, not the upright box around it. Two slanted
                // labels side by side may have boxes that overlap although their texts do not.
                const QPolygonF outline = outlineOf(placed);
                EXPECT_TRUE(QRectF({}, size).contains(outline.boundingRect()))
                    << qPrintable(placed.label.text());
                // Each label is held against those placed before it, so every pair is tested once.
                EXPECT_TRUE(std::ranges::none_of(earlier, [&](const QPolygonF& other) {
                    return other.intersects(outline);
                })) << qPrintable(placed.label.text());
                earlier.push_back(outline);
            }
        }
    }
}

TEST(Drawing, OddDataAndTinySizesDraw) {
    const std::vector<std::vector<double>> columns{
        {}, {5}, {0, 0}, {7, 7}, {1e300, 1e-300}, {1.7e308, -1.7e308, 1.7e308}, {NAN, 1, NAN, 2, 3}, {NAN}};
    for (const Type type : allTypes()) {
        for (const std::vector<double>& values : columns) {
            const Look look{
                .type = type, .depth = 99999, .barShape = BarShape::Triangle, .showsValues = true};
            // Two equal series on a sheet of 40 by 9 pixels, so the room left after margins and
            // labels may be nothing at all.
            const Drawing drawing({{{"a", values}, {"b", values}}}, look, {40, 9});
            EXPECT_FALSE(drawing.toImage().isNull());
            for (const auto& [label, center] : drawing.labels()) {
                // One check serves both coordinates, since the sum is not finite when either of
                // them is infinite or not a number.
                EXPECT_TRUE(std::isfinite(center.x() + center.y())) << int(type);
                EXPECT_FALSE(label.text().contains("NAN") || label.text().contains("INF")) << int(type);
            }
        }
    }
}

TEST(Drawing, LabelsAndLegendFollowTheLook) {
    Data data{{{"Sold", {1250.5, 3751.5}}, {"Lost", {0, 0}}}, {}, {"May", "June"}};
    const auto texts = [&](const Look& look) { return textsOf(Drawing(data, look, size)); };
    using testing::AllOf, testing::Contains, testing::IsSupersetOf, testing::Not;
    EXPECT_THAT(texts({.type = Type::Bars}), Not(Contains("1,250.5")));
    EXPECT_THAT(texts({.type = Type::Bars, .showsValues = true}), IsSupersetOf({"1,250.5", "Sold", "Lost"}));
    EXPECT_THAT(texts({.legend{.hidesEmpty = true}}), AllOf(Contains("Sold"), Not(Contains("Lost"))));
    // The pie shares out the first series: 1250.5 + 3751.5 is 5002, of which the parts are exactly
    // 25 and 75 percent.
    EXPECT_THAT(texts({.type = Type::Pie, .showsPercentages = true}),
                IsSupersetOf({"25.0%", "75.0%", "June"}));
    // The helper above holds the data by reference, so the next drawing already has these labels.
    data.shapeLabels = {"first", "second"};
    EXPECT_THAT(texts({.showsValues = true}), Contains("second"));
}

TEST(Drawing, TurnedCaptionsAreShownWhole) {
    Look look{.type = Type::Bars};
    look.xCaption.text = "Quarter of the fiscal year";
    look.yCaption.text = "Sales in thousands of units";
    // Slanted captions take up more height and width than level ones. On this somewhat larger
    // sheet both must still appear with their full text, neither shortened nor dropped.
    look.xCaption.style.rotation = look.yCaption.style.rotation = 30;
    EXPECT_THAT(textsOf(Drawing(sales(), look, {760, 500})),
                testing::IsSupersetOf({look.xCaption.text, look.yCaption.text}));
}

/// Series that cross, run level and rise at many angles, among them that of the depth.
Data slopes(int count) {
    Data data;
    for (int series = 0; series < count; ++series) {
        std::vector<double> values;
        for (int row = 0; row < 6; ++row)
            values.push_back(20 + 3 * series + (series - 4) * 1.7 * row);
        data.series.push_back({QString("S%1").arg(series), values});
    }
    data.axisLabels = {"A", "B", "C", "D", "E", "F"};
    return data;
}

/// How much of one series can be seen: its pixels, and the columns of pixels that hold any of them.
struct Seen {
    int pixels = 0;
    int columns = 0;
};

Seen seenOf(const Data& data, Look look, int series) {
    // The one series is red and the others grey, so a red pixel tells whose it is. The look is a
    // copy, and the caller's colours are not touched.
    look.scheme = ColorScheme::Custom;
    look.seriesColors.fill(QColor(128, 128, 128));
    look.seriesColors[series] = QColor(255, 0, 0);
    // The legend would show the same red in its key and add pixels that are not part of the line.
    look.legend.shown = false;
    // This format has four bytes to a pixel, which lets a row be read as QRgb below.
    const QImage image = Drawing(data, look, size).toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<int> columns(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            columns[x] += qRed(line[x]) > 150 && qGreen(line[x]) < 110 && qBlue(line[x]) < 110;
    }
    Seen seen;
    for (const int inColumn : columns) {
        seen.pixels += inColumn;
        seen.columns += inColumn > 0;
    }
    return seen;
}

// From flat, through slight and usual depths, to one far beyond the sheet, which the drawing has
// to limit by itself.
const std::vector<double> everyDepth{0, 8, 140, 220, 1000, 99999};

TEST(Drawing, EveryLineInDepthIsThickEnoughToTellApart) {
    for (const Type type : {Type::Line, Type::SmoothLine, Type::StepLine}) {
        for (const double depth : everyDepth) {
            for (const int count : {2, 10}) {
                const Data data = slopes(count);
                for (int series = 0; series < count; ++series) {
                    const Seen seen = seenOf(data, {.type = type, .depth = depth}, series);
                    // The line has to be seen over a good part of the sheet before its thickness
                    // means anything. Stopping here also keeps the division below from having no
                    // columns.
                    ASSERT_GT(seen.columns, 100) << int(type) << " at " << depth << ", series " << series;
                    // Pixels divided by columns is the average height of the line: 900 red pixels
                    // over 300 columns are 3 pixels. Parts hidden behind other series count
                    // against it.
                    EXPECT_GE(seen.pixels / double(seen.columns), 2)
                        << int(type) << " at " << depth << ", series " << series << " of " << count;
                }
            }
        }
    }
}

TEST(Drawing, EveryBarThatStandsBehindAnotherShowsAndCarriesOnlyItsOwnLabel) {
    // The bars further back are shorter, or taller, than those in front of them. No value is a
    // round number, so that none reads like a number of the scale.
    for (const double further : {-7.0, 7.0}) {
        for (const int count : {2, 3, 10}) {
            Data data{{}, sales().axisLabels};
            std::map<QString, Item> owners;
            for (int series = 0; series < count; ++series) {
                std::vector<double> values;
                for (int row = 0; row < data.axisLabels.size(); ++row) {
                    // Three series that step down by 7 start at 100.3, 93.3 and 86.3, and a row
                    // adds 0.5 at a time. No value comes twice, which the map needs, as it finds
                    // the bar by its printed value.
                    values.push_back(100.3 + further * series + 0.5 * row);
                    owners[QString::number(values.back())] = {series, row};
                }
                data.series.push_back({QString("S%1").arg(series), values});
            }
            for (const Type type : {Type::BarsInDepth, Type::PairedBars}) {
                for (std::size_t index = 0; index < everyDepth.size(); ++index) {
                    // Each depth in another bar shape, whose outline differs.
                    const double depth = everyDepth[index];
                    // The six depths go through the three shapes twice, so a shape meets one depth
                    // from the lower half of the list and one from the upper.
                    const auto shape = BarShape(index % 3);
                    SCOPED_TRACE(testing::Message() << int(type) << ": " << count << " series at " << depth
                                                    << " by " << further << " in shape " << int(shape));
                    const Drawing drawing(
                        data, {.type = type, .depth = depth, .barShape = shape, .showsValues = true}, size);
                    const auto hits = hitsOf(drawing, 4);
                    for (const auto& [text, item] : owners) {
                        const auto hit = hits.find({item.series, item.row});
                        // At least two points of the 4-pixel grid must hit the bar, or too little
                        // of it shows to be pointed at. A bar that is wholly covered has no entry
                        // and counts as 0.
                        EXPECT_GE(hit == hits.end() ? 0 : hit->second, 2) << qPrintable(text);
                    }
                    for (const PlacedLabel& placed : drawing.labels()) {
                        const auto owner = owners.find(placed.label.text());
                        // Names of series and quarters are labels too, but they belong to no bar
                        // and are passed over.
                        if (owner != owners.end()) {
                            // The point under the middle of the label must belong to the bar whose
                            // value it prints. A label lying over a neighbour, or over empty
                            // space, fails.
                            EXPECT_EQ(drawing.itemAt(placed.center), owner->second)
                                << qPrintable(owner->first);
                        }
                    }
                }
            }
        }
    }
}

TEST(Drawing, PointsInDepthStandOverTheirOwnRow) {
    const Data data = slopes(10);
    for (const double depth : everyDepth) {
        const Drawing drawing(data, {.type = Type::Points, .depth = depth}, size);
        std::vector<double> rowPlaces;
        for (const PlacedLabel& placed : drawing.labels()) {
            if (data.axisLabels.contains(placed.label.text()))
                rowPlaces.push_back(placed.center.x());
        }
        // With one label missing, the later positions would stand for the wrong rows.
        ASSERT_EQ(rowPlaces.size(), 6U);
        std::map<std::pair<int, int>, QPointF> sums;
        std::map<std::pair<int, int>, int> counts;
        for (int x = 0; x < size.width(); x += 3) {
            for (int y = 0; y < size.height(); y += 3) {
                if (const auto item = drawing.itemAt(QPointF(x, y))) {
                    sums[{item->series, item->row}] += QPointF(x, y);
                    ++counts[{item->series, item->row}];
                }
            }
        }
        for (const auto& [item, count] : counts) {
            // The mean of all hits is the middle of the visible marker. With hits at 99, 102 and
            // 105 it is 102, and the axis label closest to that must be the marker's own row.
            const double x = sums[item].x() / count;
            const auto nearest =
                std::ranges::min_element(rowPlaces, {}, [x](double place) { return std::abs(place - x); });
            EXPECT_EQ(nearest - rowPlaces.begin(), item.second)
                << "series " << item.first << " at depth " << depth;
        }
    }
}

TEST(Paints, EverySchemeTellsTenSeriesApart) {
    for (int scheme = 0; scheme <= int(ColorScheme::Shades); ++scheme) {
        const Look look{.scheme = ColorScheme(scheme)};
        for (int first = 0; first < seriesColorCount; ++first) {
            // Stopping below the first index takes every pair once and never compares a colour
            // with itself.
            for (int second = 0; second < first; ++second) {
                const QColor a = shapeColor(look, first, seriesColorCount);
                const QColor b = shapeColor(look, second, seriesColorCount);
                // This is the straight distance between two colours in red, green and blue. Two
                // greys 15 steps apart are about 26 from each other and pass, while 14 steps give
                // about 24 and fail.
                EXPECT_GT(std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue()), 25)
                    << scheme;
            }
        }
    }
}

} // namespace
} // namespace nb::chart
