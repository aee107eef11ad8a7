/*
 * Shows some fields of a table as a quick chart whose type the user picks from a list. The
 * constructor copies the table and lists the types that the number of series allows. Opening the
 * window and each change of type run changeType, which draws from the copy and turns an Error into
 * two messages. The list and typeNumbers_ grow together, so a list position leads to a type number
 * and from there to a row of renderings.
 */
#include "charts/window/alternate_window.h"

#include "charts/data/chart_tables.h"
#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"

#include <algorithm>
#include <array>

namespace nb::charts {
namespace {

constexpr double deep = 120;

/// How a type number of the window's list is drawn.
struct Rendering {
    int number;
    chart::Type type;
    double depth = 0;
};

// The numbers are matched with those of the stored list of types. One without a row here, such as
// 10, can be listed but is refused when drawn.
constexpr std::array<Rendering, 11> renderings{{
    {0, chart::Type::BarsInDepth, deep},
    {1, chart::Type::Bars},
    {2, chart::Type::Line, deep},
    {3, chart::Type::Line},
    {4, chart::Type::Area, deep},
    {5, chart::Type::Area},
    {6, chart::Type::StepLine, deep},
    {7, chart::Type::StepLine},
    {8, chart::Type::PairedBars, deep},
    {9, chart::Type::PairedBars},
    {14, chart::Type::Pie},
}};

} // namespace

AlternateWindow::AlternateWindow(Context& context, Table& table, const AlternateChartRequest& request)
    : Window(context, "Plot of " + request.title), copy_(table, context.desktop.random) {
    setName("Plot");
    setFrame(Frame::Full);
    Column{Row{"Plot Type:", types_, Stretch{}}, Grow{view_}}.attachTo(*this);

    for (const QString& field : request.fields)
        series_.push_back({field});
    view_.look().title.text = request.title;
    // The series must be in place by now, because listTypes compares each type's need with their
    // number.
    listTypes(request.typePosition);

    types_.onChange([this] { changeType(); });
    onOpen([this] { changeType(); });
    onClose([this] { copy_.drop(); });
}

void AlternateWindow::listTypes(int firstPosition) {
    for (const Record type : context().store[alternateChartTypes]) {
        if (type[alternateChartTypes.seriesNeeded] > std::ssize(series_))
            continue;
        types_.addItem(type[alternateChartTypes.name]);
        typeNumbers_.push_back(type[alternateChartTypes.number]);
    }
    // Positions count from 1. With five types listed, a wanted 0 becomes 1 and a wanted 9 becomes
    // 5; with none listed the index is 0 and draw does nothing.
    types_.setIndex(std::min(std::max(firstPosition, 1), types_.count()));
}

void AlternateWindow::changeType() {
    try {
        draw();
    } catch (const Error& error) {
        // What went wrong comes first, then what it means for the chart.
        dialogs::showError(context(), error.message(), "Numbrava");
        dialogs::warn(context(), "Cannot Plot", "Chart selected incompatible with data");
    }
}

void AlternateWindow::draw() {
    if (types_.index() == 0)
        return;
    const auto rendering =
        std::ranges::find(renderings, typeNumbers_[types_.index() - 1], &Rendering::number);
    // The test for the end comes first, since the other half reads the row that was found.
    if (rendering == renderings.end() ||
        (chart::isRound(rendering->type) && hasNegativeValue(copy_.table(), series_)))
        throw Error("This type cannot show these values.", types_.text());
    view_.look().type = rendering->type;
    view_.look().depth = rendering->depth;
    view_.draw({copy_.read(series_, copy_.allRecords())});
}

} // namespace nb::charts
