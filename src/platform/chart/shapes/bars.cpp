#include "platform/chart/shapes/bars.h"

#include "platform/chart/plot.h"
#include "platform/chart/shapes/solids.h"

#include <algorithm>
#include <cmath>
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

constexpr double wholePercent = 100;

Span narrowed(Span span, double share) {
    return {span.middle() - span.half() * share, span.middle() + span.half() * share};
}

Span partOf(Span span, int index, int count) {
    const double length = (span.to - span.from) / count;
    return {span.from + index * length, span.from + (index + 1) * length};
}

bool isStacked(Type type) {
    return type == Type::StackedBars || type == Type::HorizontalStackedBars || type == Type::PercentBars;
}

bool isGrouped(Type type) {
    return type == Type::GroupedBars || type == Type::HorizontalGroupedBars;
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
        const Span pair =
            narrowed(partOf(narrowed(row, pairWidth), item.series / 2, (count + 1) / 2), pairWidth);
        bar.places = inner ? narrowed(pair, innerBarWidth) : pair;
        bar.backs = partOf({}, inner ? 0 : 1, 2);
    } else if (type == Type::BarsInDepth) {
        const Span room = narrowed(row, groupWidth);
        const double width = 2 * room.half() / (1 + stagger * (count - 1));
        const double start = room.from + item.series * stagger * width;
        bar.places = {start, start + width};
        bar.backs = narrowed(partOf({}, item.series, count), laneDepth);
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

PlotOptions optionsFor(const Sheet& sheet, const std::vector<Bar>& bars) {
    const Type type = sheet.look.type;
    PlotOptions options{.range{}, .banded = isGrouped(type)};
    for (const Bar& bar : bars)
        options.range.include(bar.values.to);
    if (type == Type::BarsInDepth)
        options.lanes = sheet.data.seriesCount() + 1;
    if (type == Type::PercentBars) {
        options.range.include(wholePercent);
        options.scaleUnit = "%";
    }
    return options;
}

} // namespace

void addBars(Sheet& sheet) {
    std::vector<Bar> bars = barsOf(sheet.data, sheet.look.type);
    const Plot plot(sheet, optionsFor(sheet, bars));

    // What lies behind, to the left or below is further from the viewer and goes first.
    std::ranges::stable_sort(bars, {}, [&](const Bar& bar) {
        const double place = plot.isHorizontal() ? -bar.places.from : bar.places.from;
        return std::tuple(-bar.backs.from, place, std::min(bar.values.from, bar.values.to));
    });
    for (const Bar& bar : bars)
        addSolid(sheet, plot, bar);
    plot.addZeroLine(sheet);

    for (const Bar& bar : bars) {
        const Span levels{plot.scale().fraction(bar.values.from), plot.scale().fraction(bar.values.to)};
        sheet.addValueLabel(bar.item, plot.at(bar.places.middle(), levels.middle(), bar.backs.from));
    }
}

} // namespace nb::chart
