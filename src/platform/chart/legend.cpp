/*
 * Builds the legend and takes its strip from the sheet's free room, leaving the rest to the plot.
 * `addLegend` turns the position into an edge and an alignment, gathers the entries and has them
 * arranged in a grid of equal cells along that edge. Round charts get their entries from rows,
 * others from series. Without entries the free room stays as it was.
 */
#include "platform/chart/legend.h"

#include "platform/chart/paints.h"
#include "platform/chart/shapes/markers.h"

#include <QPainterPath>

#include <algorithm>
#include <array>

namespace nb::chart {
namespace {

constexpr double swatchSize = 11;
constexpr double swatchRadius = 3;
// Of the 12 beside the swatch, 2 part it from the label and 10 follow the widest label.
constexpr QSizeF cellPadding{swatchSize + 12, 3};
constexpr double gapToPlot = 12;
constexpr double greatestShare = 0.3;

struct Placement {
    Qt::Edge edge;
    double alignment; ///< Along the edge: 0 is its start, 1 its end.
};

/// By position, after `LegendPosition::None`.
constexpr std::array<Placement, 10> placements{{
    {Qt::LeftEdge, 0},
    {Qt::LeftEdge, 1},
    {Qt::RightEdge, 0},
    {Qt::RightEdge, 1},
    {Qt::TopEdge, 0},
    {Qt::TopEdge, 0.5},
    {Qt::TopEdge, 1},
    {Qt::BottomEdge, 0},
    {Qt::BottomEdge, 0.5},
    {Qt::BottomEdge, 1},
}};

struct Entry {
    Label label;
    QColor color;
};

/// Whether a slice's row, or else a series, has nothing but zeros and gaps.
bool isEmpty(const Sheet& sheet, int index) {
    const bool byRow = isRound(sheet.look.type);
    const int count = byRow ? sheet.data.seriesCount() : sheet.data.rowCount();
    for (int other = 0; other < count; ++other) {
        // `value` gives 0 for a gap, so one comparison covers zeros and gaps alike.
        if (sheet.data.value(byRow ? Item{other, index} : Item{index, other}) != 0)
            return false;
    }
    return true;
}

std::vector<Entry> entriesOf(const Sheet& sheet, QSizeF room) {
    const Legend& legend = sheet.look.legend;
    const bool byRow = isRound(sheet.look.type);
    const int count = byRow ? sheet.data.rowCount() : sheet.data.seriesCount();
    std::vector<Entry> entries;
    for (int index = 0; index < count; ++index) {
        // `QStringList::value` gives an empty string past the end, so a round chart without slice
        // labels gets no entries here.
        const QString name = byRow ? sheet.data.sliceLabels.value(index) : sheet.data.series[index].name;
        if (name.trimmed().isEmpty() || (legend.hidesEmpty && isEmpty(sheet, index)))
            continue;
        entries.push_back(
            {Label(name, legend.style, room), byRow ? sheet.rowColor(index) : sheet.seriesColor(index)});
    }
    return entries;
}

/// A point chart's key shows its marker; any other a small rounded square.
QPolygonF swatchAt(const Look& look, QPointF center) {
    if (look.type == Type::Points)
        return markerOutline(look.pointShape, swatchSize / 2).translated(center);
    QPainterPath swatch;
    swatch.addRoundedRect(
        QRectF(center - QPointF(swatchSize, swatchSize) / 2, QSizeF(swatchSize, swatchSize)), swatchRadius,
        swatchRadius);
    return swatch.toFillPolygon();
}

void addEntry(Sheet& sheet, const Entry& entry, const QRectF& cell) {
    const double middle = cell.center().y();
    // The entry that counts the left-out ones has an invalid colour, and so no swatch.
    if (entry.color.isValid())
        sheet.addFace(swatchAt(sheet.look, {cell.left() + swatchSize / 2, middle}), entry.color,
                      light::front);
    sheet.scene.add(entry.label, {cell.left() + swatchSize + 2 + entry.label.extent().width() / 2, middle});
}

/// How many cells fit a length; at least one.
int cellsIn(double length, double cell) {
    return std::max(static_cast<int>(length / cell), 1);
}

/// Lays the entries out in lines along the edge; those beyond the room are counted in a last entry.
void addEntries(Sheet& sheet, std::vector<Entry> entries, Placement placement, QSizeF labelRoom) {
    QSizeF cell;
    for (const Entry& entry : entries)
        cell = cell.expandedTo(entry.label.extent() + cellPadding);

    // Widths run along the edge and heights away from it, whichever edge it is.
    const bool vertical = placement.edge == Qt::LeftEdge || placement.edge == Qt::RightEdge;
    const QSizeF step = vertical ? cell.transposed() : cell;
    const QSizeF room = vertical ? sheet.free.size().transposed() : sheet.free.size();
    const int wanted = static_cast<int>(entries.size());
    // There is at least one entry, so `perLine` is never 0 and can divide below.
    const int perLine = std::min(cellsIn(room.width(), step.width()), wanted);
    const int count = std::min(perLine * cellsIn(room.height() * greatestShare, step.height()), wanted);
    // The count takes the last cell, so the entry that stood there is counted too. With 50
    // entries, 6 to a line and 4 lines, 24 cells are left: 23 show names and the last says "+27".
    if (count < wanted)
        entries[count - 1] = {
            Label(QString("+%1").arg(wanted - count + 1), sheet.look.legend.style, labelRoom), {}};

    // Rounded up, so that a part-filled line gets its room: 7 entries at 3 to a line take 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const QRectF strip = sheet.take(placement.edge, lines * step.height(), gapToPlot);
    // The unused length is shared out by the alignment: 5 cells of 100 in 600 start at 50 when
    // centred. A shorter last line starts at the same place as the others.
    const double start = (room.width() - perLine * step.width()) * placement.alignment;
    for (int index = 0; index < count; ++index) {
        const int line = index / perLine;
        const QPointF offset(start + index % perLine * step.width(), line * step.height());
        // On a side edge the lines are columns, so the offset is turned back into sheet
        // directions. At 3 to a line, index 4 is the second cell of the second column there, and
        // of the second row at the top or bottom.
        addEntry(sheet, entries[index], {strip.topLeft() + (vertical ? offset.transposed() : offset), cell});
    }
}

} // namespace

void addLegend(Sheet& sheet) {
    const Legend& legend = sheet.look.legend;
    // Positions count from 1 after `None`, so anything beyond the table's size is turned away
    // before `position - 1` is used as an index.
    const auto position = static_cast<std::size_t>(legend.position);
    if (!legend.shown || legend.position == LegendPosition::None || position > placements.size())
        return;
    // The padding comes off here because `addEntries` adds it back to each cell, which makes the
    // share apply to the cell and not to the label alone.
    const QSizeF labelRoom = sheet.free.size() * greatestShare - cellPadding;
    std::vector<Entry> entries = entriesOf(sheet, labelRoom);
    if (!entries.empty())
        addEntries(sheet, std::move(entries), placements[position - 1], labelRoom);
}

} // namespace nb::chart
