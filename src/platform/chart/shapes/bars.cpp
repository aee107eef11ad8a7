#include "platform/chart/shapes/bars.h"

#include "platform/chart/plot.h"
#include "platform/chart/shapes/solids.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace nb::chart {
namespace {

// Each is a share of the room that holds it.
constexpr double spacedRowWidth = 0.84;
constexpr double spacedBarWidth = 0.82;
constexpr double groupWidth = 0.66;
constexpr double stackWidth = 0.6;
constexpr double pairWidth = 0.88;
constexpr double innerBarWidth = 0.45;
constexpr double laneDepth = 0.75;

/// How far each bar in depth stands out from the one before it, in bar widths.
constexpr double stagger = 0.5;
/// The most of a row's room that bars in depth give to the depth, which leaves the rest to the bars.
constexpr double depthShareOfRoom = 0.5;

constexpr double wholePercent = 100;

Span narrowed(Span span, double share) {
    return {span.middle() - span.half() * share, span.middle() + span.half() * share};
}

Span partOf(Span span, int index, int count) {
    const double length = (span.to - span.from) / count;
    return {span.from + index * length, span.from + (index + 1) * length};
}

/// The slice of the depth that a series of bars in depth stands in.
Span laneOf(int series, int count) {
    return narrowed(partOf({}, series, count), laneDepth);
}

bool isStacked(Type type) {
    return type == Type::StackedBars || type == Type::HorizontalStackedBars || type == Type::PercentBars;
}

bool isGrouped(Type type) {
    return type == Type::GroupedBars || type == Type::HorizontalGroupedBars;
}

/// The room of one pair of paired bars in its row.
Span pairOf(Span row, int pair, int pairs) {
    return narrowed(partOf(narrowed(row, pairWidth), pair, pairs), pairWidth);
}

/// How deep paired bars may be, in row lengths, before the side of a pair's back bar that shows
/// beside its front bar slips behind the front bar of the next pair.
double pairedDepth(int count) {
    const int pairs = (count + 1) / 2;
    const Span first = pairOf({0, 1}, 0, pairs);
    const Span next = pairs > 1 ? pairOf({0, 1}, 1, pairs) : pairOf({1, 2}, 0, 1);
    return (narrowed(next, innerBarWidth).from - first.to) / partOf({}, 1, 2).from;
}

/// A bar that stands on the zero line, at its place among the others of its row.
Bar standingBar(const Data& data, Type type, Item item) {
    const int count = data.seriesCount();
    const double value = data.value(item);
    const Span row{item.row + 0.0, item.row + 1.0};
    Bar bar{.item = item, .places = row, .values{0, value}, .peak = value};
    if (isGrouped(type)) {
        bar.places = partOf(narrowed(row, groupWidth), item.series, count);
    } else if (type == Type::PairedBars) {
        const bool inner = item.series % 2 == 1;
        const Span pair = pairOf(row, item.series / 2, (count + 1) / 2);
        bar.places = inner ? narrowed(pair, innerBarWidth) : pair;
        bar.backs = partOf({}, inner ? 0 : 1, 2);
    } else if (type == Type::BarsInDepth) {
        bar.backs = laneOf(item.series, count);
    } else {
        bar.places = narrowed(partOf(narrowed(row, spacedRowWidth), item.series, count), spacedBarWidth);
    }
    return bar;
}

/// Piles a row's bars up, the positive and the negative ones apart.
void stack(std::vector<Bar>& bars, bool inPercent) {
    double mean = 0; // Unlike the sum, it cannot overflow.
    const auto count = static_cast<double>(bars.size());
    for (const Bar& bar : bars)
        mean += std::abs(bar.values.to) / count;

    Range pile;
    for (Bar& bar : bars) {
        const double value =
            inPercent && mean > 0 ? bar.values.to / mean / count * wholePercent : bar.values.to;
        double& end = value < 0 ? pile.low : pile.high;
        bar.values = {end, end + value};
        bar.places = narrowed({bar.item.row + 0.0, bar.item.row + 1.0}, stackWidth);
        end += value;
    }
    for (Bar& bar : bars)
        bar.peak = bar.values.to < 0 ? pile.low : pile.high;
}

std::vector<Bar> barsOf(const Data& data, Type type) {
    std::vector<Bar> all;
    for (int row = 0; row < data.rowCount(); ++row) {
        std::vector<Bar> bars;
        for (int series = 0; series < data.seriesCount(); ++series) {
            // In a pile, a bar without height would only paint over the top of the one below.
            const Item item{series, row};
            if (isStacked(type) ? data.value(item) != 0 : data.has(item))
                bars.push_back(standingBar(data, type, item));
        }
        if (isStacked(type))
            stack(bars, type == Type::PercentBars);
        all.insert(all.end(), bars.begin(), bars.end());
    }
    return all;
}

/// How far along the rows the depth reaches, in row lengths.
double depthInRows(const Plot& plot) {
    return plot.rowLength() > 0 ? plot.depth().x() / plot.rowLength() : 0;
}

/// Staggers a row's bars in depth from the front lane to the back, each standing out beside the one
/// in front of it, so that the whole row, its depth included, stays within its room.
void standInDepth(Bar& bar, const Plot& plot, int count) {
    const double depth = depthInRows(plot);
    const Span room = narrowed({bar.item.row + 0.0, bar.item.row + 1.0}, groupWidth);
    const Span lanes{laneOf(0, count).from, laneOf(count - 1, count).to};
    const double width = (2 * room.half() - (lanes.to - lanes.from) * depth) / (1 + stagger * (count - 1));
    const double start = room.from - lanes.from * depth + bar.item.series * stagger * width;
    bar.places = {start, start + width};
}

/// The part of a bar's front that no bar in front of it covers, along the rows.
Span seenPart(const Bar& bar, const Plot& plot, Type type, int count) {
    const bool behindItsPair =
        type == Type::PairedBars && bar.item.series % 2 == 0 && bar.item.series + 1 < count;
    if (behindItsPair)
        return {narrowed(bar.places, innerBarWidth).to, bar.places.to};
    if (type != Type::BarsInDepth || bar.item.series == 0)
        return bar.places;
    const Span ahead = laneOf(bar.item.series - 1, count);
    const double width = bar.places.to - bar.places.from;
    const double aheadEnd =
        bar.places.from - stagger * width + width + (ahead.to - bar.backs.from) * depthInRows(plot);
    return {std::clamp(aheadEnd, bar.places.from, bar.places.to), bar.places.to};
}

/// Where a bar's label goes: the middle of the part that shows, or else, where a pointed bar leaves
/// that to another, the nearest place of its front that shows; nothing where none does.
std::optional<QPointF> labelPlace(const Scene& scene, const Plot& plot, const Bar& bar, Span seen) {
    constexpr int across = 9;
    const Span levels{plot.scale().fraction(bar.values.from), plot.scale().fraction(bar.values.to)};
    const QPointF wanted = plot.at(seen.middle(), levels.middle(), bar.backs.from);
    if (scene.itemAt(wanted) == bar.item)
        return wanted;
    std::optional<QPointF> nearest;
    for (const double height : {0.5, 0.3, 0.15}) {
        for (int step = 0; step < across; ++step) {
            const double place = std::lerp(bar.places.from, bar.places.to, (step + 0.5) / across);
            const QPointF point = plot.at(place, std::lerp(levels.from, levels.to, height), bar.backs.from);
            const auto distance = [&](QPointF other) { return QLineF(other, wanted).length(); };
            if (scene.itemAt(point) == bar.item && (!nearest || distance(point) < distance(*nearest)))
                nearest = point;
        }
    }
    return nearest;
}

PlotOptions optionsFor(const Sheet& sheet, const std::vector<Bar>& bars) {
    const Type type = sheet.look.type;
    PlotOptions options{.range{}, .banded = isGrouped(type)};
    for (const Bar& bar : bars)
        options.range.include(bar.values.to);
    if (type == Type::BarsInDepth) {
        options.lanes = sheet.data.seriesCount() + 1;
        options.deepestInRows = groupWidth * depthShareOfRoom;
    } else if (type == Type::PairedBars) {
        options.deepestInRows = pairedDepth(sheet.data.seriesCount());
    }
    if (type == Type::PercentBars) {
        options.range.include(wholePercent);
        options.scaleUnit = "%";
    }
    return options;
}

} // namespace

void addBars(Sheet& sheet) {
    const Type type = sheet.look.type;
    const int count = sheet.data.seriesCount();
    std::vector<Bar> bars = barsOf(sheet.data, type);
    const Plot plot(sheet, optionsFor(sheet, bars));
    if (type == Type::BarsInDepth) {
        for (Bar& bar : bars)
            standInDepth(bar, plot, count);
    }

    // What lies behind, to the left or below is further from the viewer and goes first.
    std::ranges::stable_sort(bars, {}, [&](const Bar& bar) {
        const double place = plot.isHorizontal() ? -bar.places.from : bar.places.from;
        return std::tuple(-bar.backs.from, place, std::min(bar.values.from, bar.values.to));
    });
    for (const Bar& bar : bars)
        addSolid(sheet, plot, bar);
    plot.addZeroLine(sheet);

    // A label stands on the part of its bar that can be seen; where two would meet, the one in front wins.
    std::ranges::stable_sort(bars, {}, [](const Bar& bar) { return bar.backs.from; });
    for (const Bar& bar : bars) {
        if (const std::optional<QPointF> place =
                labelPlace(sheet.scene, plot, bar, seenPart(bar, plot, type, count)))
            sheet.addValueLabel(bar.item, *place);
    }
}

} // namespace nb::chart
