#include "platform/output/reports/column_widths.h"

#include "platform/ui/long_work.h"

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

double widestCell(const Content& content, const style::Sheet& sheet, size_t column) {
    double widest = 0;
    LongWork work;
    for (const ReportRow& row : content.rows) {
        work.check();
        if (!row.hasColumns())
            continue;
        const style::RowStyle& rowStyle = sheet.of(row.kind);
        const style::Type& type = content.isNumeric[column] ? rowStyle.figures : rowStyle.words;
        widest = std::max(widest, widestPart(type, row.cells[column].text.split('\n')));
    }
    return widest;
}

Need needOf(const Content& content, const style::Sheet& sheet, size_t column) {
    const style::Type& headType = sheet.of(RowKind::Head).words;
    const QString& header = content.head.cells[column].text;
    const double cells = widestCell(content, sheet, column);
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
    for (size_t column = 0; column < content.head.cells.size(); ++column) {
        const Need need = needOf(content, sheet, column);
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
        const double granted = std::min(wish, spare / waiting--);
        widths[column] += granted;
        spare -= granted;
    }
    const double growth = available / (available - spare);
    for (double& width : widths)
        width *= growth;
    return widths;
}

} // namespace nb::output
