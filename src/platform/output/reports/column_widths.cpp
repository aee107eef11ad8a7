/*
 * Shares out the available width among a report's columns. One walk over the rows finds the widest
 * line of each column's cells; with the header, that gives each column a least and a wanted width.
 * The leasts are granted in full, the room left goes to the wishes from small to large, and what
 * still remains stretches the columns in proportion.
 */
#include "platform/output/reports/column_widths.h"

#include <algorithm>
#include <cmath>

namespace nb::output {
namespace {

constexpr double narrowestWrappedText = 84 * dotsPerPoint;

/// What a column cannot do without, and what it takes when nothing wraps.
struct Need {
    double least = 0;
    double wanted = 0;
};

double widestPart(const style::Type& type, const QStringList& parts) {
    double widest = 0;
    for (const QString& part : parts)
        widest = std::max(widest, type.widthOf(part));
    return widest;
}

/// The widest line of each column's cells, in one walk over the rows.
std::vector<double> widestCells(const Content& content, const style::Sheet& sheet) {
    std::vector<double> widest(content.head.cells.size());
    content.rows.forEach([&](const ReportRow& row) {
        // A row without columns has a single cell, so indexing it by column would run past its
        // end.
        if (!row.hasColumns())
            return;
        const style::RowStyle& rowStyle = sheet.of(row.kind);
        for (size_t column = 0; column < widest.size(); ++column) {
            const style::Type& type = content.isNumeric[column] ? rowStyle.figures : rowStyle.words;
            widest[column] = std::max(widest[column], widestPart(type, row.cells[column].text.split('\n')));
        }
    });
    return widest;
}

Need needOf(const Content& content, const style::Sheet& sheet, size_t column, double cells) {
    const style::Type& headType = sheet.of(RowKind::Head).words;
    const QString& header = content.head.cells[column].text;
    // Numbers need their whole width; a text needs at most 84 points, beyond which it can wrap.
    const double unbroken = content.isNumeric[column] ? cells : std::min(cells, narrowestWrappedText);
    const auto padded = [](double width) { return std::ceil(width) + 1 + 2 * style::cellPadding; };
    return {
        .least = padded(std::max(unbroken, widestPart(headType, header.simplified().split(' ')))),
        .wanted = padded(std::max(cells, widestPart(headType, header.split('\n')))),
    };
}

} // namespace

std::vector<double> columnWidths(const Content& content, const style::Sheet& sheet, double available) {
    std::vector<double> widths;
    std::vector<std::pair<double, size_t>> wishes;
    double spare = available;
    const std::vector<double> widest = widestCells(content, sheet);
    for (size_t column = 0; column < content.head.cells.size(); ++column) {
        const Need need = needOf(content, sheet, column, widest[column]);
        widths.push_back(need.least);
        wishes.emplace_back(need.wanted - need.least, column);
        spare -= need.least;
    }
    if (spare <= 0)
        return widths;

    // The modest wishes come first, so that one long text cannot make every short one wrap.
    std::ranges::sort(wishes);
    size_t waiting = wishes.size();
    for (const auto& [wish, column] : wishes) {
        // An equal share of the rest is the limit. With 100 to spare, wishes of 10, 60 and 80 get
        // 10, 45 and 45.
        const double granted = std::min(wish, spare / waiting--);
        widths[column] += granted;
        spare -= granted;
    }
    // The widths now add up to `available - spare`, so this factor makes them fill the room: 300
    // used of 400 gives 4/3.
    const double growth = available / (available - spare);
    for (double& width : widths)
        width *= growth;
    return widths;
}

} // namespace nb::output
