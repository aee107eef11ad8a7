/*
 * Prints a chart through a report layout, either as a registered report for scripts or directly
 * from a view. Both ways start from emptyLayout and differ in when the picture is added.
 */
#include "charts/window/chart_report.h"

#include "charts/names.h"
#include "charts/window/chart_window.h"
#include "platform/core/error.h"
#include "platform/output/reports/reports.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::charts {
namespace {

/// The chart is laid out anew for the shape of a page, whatever the shape of its window.
constexpr QSizeF printedSize{960, 600};

output::Layout emptyLayout() {
    return {.name = "multiplot", .landscape = true};
}

// The drawing is laid out once, here, and kept inside the painting function, which does not ask
// the view again.
output::ReportPicture pictureOf(const ChartView& view) {
    return {printedSize,
            [drawing = view.drawingFor(printedSize)](QPainter& painter) { drawing.paint(painter); }};
}

} // namespace

void addChartReport(Context& context) {
    output::Layout layout = emptyLayout();
    // The window is looked up when the report is prepared, not when it is registered, since no
    // chart need be open at that time.
    layout.prepare = [&context](output::Layout& prepared) {
        const auto* window = context.windows.find<ChartWindow>(names::chartWindow);
        if (!window)
            throw Error("There is no chart to print.");
        prepared.picture = pictureOf(window->view());
    };
    output::addLayout(context, layout);
}

void printChart(const ChartView& view, bool withPreview) {
    output::Layout layout = emptyLayout();
    layout.picture = pictureOf(view);
    output::printReport(view.context(), layout, {.firstPageOnly = true, .preview = withPreview});
}

} // namespace nb::charts
