/*
 * Registers both chart windows and the overflow dialog, and adds the script routines that ask for
 * charts. A request arrives as positional arguments: the table name is read on its own, then a
 * RequestArguments reader walks over the rest and fills a request struct. The window factories and
 * the plotting routines share these readers, so both take the same argument order.
 */
#include "charts/window/chart_commands.h"

#include "charts/chart_request.h"
#include "charts/names.h"
#include "charts/window/alternate_window.h"
#include "charts/window/chart_window.h"
#include "charts/window/overflow_dialog.h"
#include "charts/window/shared_names.h"
#include "dialogs/dialogs.h"
#include "platform/core/rounding.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::charts {
namespace {

constexpr int unavailableSeconds = 8;

/// The arguments of a request, read in their order. Those left out count as false.
class RequestArguments {
public:
    explicit RequestArguments(Arguments arguments) : arguments_(arguments) {}

    QString text() {
        const Value& value = next();
        return value.isText() ? value.text() : QString();
    }

    int numberOr(int fallback) {
        const Value& value = next();
        return value.isNumber() ? clampedInt(value.number()) : fallback;
    }

    bool flag() { return next() == Value(true); }

private:
    // Moves on by one whatever it finds, so an argument of the wrong kind still uses up its place
    // and those after it keep their meaning.
    const Value& next() { return conversion::valueAt(arguments_, position_++); }

    Arguments arguments_;
    std::size_t position_ = 0;
};

QString tableName(Arguments arguments) {
    return RequestArguments(arguments).text().trimmed();
}

// A braced initialiser is evaluated from left to right, so the order of the members is the order
// of the arguments, and moving one changes what it receives. The first number is the series count,
// which goes to sharedSeries; the three shape label members take the arguments between discrete
// and ofMemory.
ChartRequest chartRequest(Context& context, Arguments arguments) {
    // Skips the table name, which tableName reads separately. An empty list has to stay at 0,
    // because a span without elements has no subspan from 1.
    RequestArguments given(arguments.subspan(arguments.empty() ? 0 : 1));
    return {.series = sharedSeries(context, given.numberOr(0)),
            .typePosition = given.numberOr(1),
            .title = given.text(),
            .labelField = given.text(),
            .xCaption = given.text(),
            .yCaption = given.text(),
            .discrete = given.flag(),
            .shapeLabels = {.expression = given.text(), .extraText = given.text(), .inFront = given.flag()},
            .ofMemory = given.flag()};
}

AlternateChartRequest alternateRequest(Arguments arguments) {
    RequestArguments given(arguments.subspan(arguments.empty() ? 0 : 1));
    // The field names are split at commas and not trimmed: "a,b" gives "a" and "b", "a, b" gives "
    // b" as the second, and an empty text gives one field with an empty name.
    return {.fields = given.text().split(','), .typePosition = given.numberOr(1), .title = given.text()};
}

// Uses find rather than table, so that a missing table can be handled here: the alternate window
// is closed and a message shown for unavailableSeconds.
void requestAlternateChart(Context& context, Arguments arguments) {
    if (Table* table = context.store.find(tableName(arguments))) {
        showAlternateChart(context, *table, alternateRequest(arguments));
        return;
    }
    context.windows.close(names::alternateWindow);
    dialogs::showBrief(context, "Alternate charting unavailable at this time", "Feature deactivated",
                       unavailableSeconds);
}

std::unique_ptr<Window> makeChartWindow(Context& context, const Arguments& arguments) {
    return std::make_unique<ChartWindow>(context, context.store.table(tableName(arguments)),
                                         chartRequest(context, arguments));
}

std::unique_ptr<Window> makeAlternateWindow(Context& context, const Arguments& arguments) {
    return std::make_unique<AlternateWindow>(context, context.store.table(tableName(arguments)),
                                             alternateRequest(arguments));
}

} // namespace

void installChartWindows(Context& context) {
    declareSharedNames(context);
    context.windows.addFactory({.module = names::chartWindow, .instances = Instances::Many}, makeChartWindow);
    context.windows.addFactory({names::alternateWindow, names::openAlternateWindow}, makeAlternateWindow);
    context.windows.add<OverflowDialog>({.module = names::overflowDialog, .instances = Instances::Many});

    // The routines added below hold the context by reference, so it must outlive them.
    const auto routines = context.routines.category("Charts");
    routines.add(
        "GetEmptynPlot", [&context] { return firstFreeSlot(context); },
        "The first free slot for a chart window, or 0 when ten are open.");
    routines.add(
        "PlotTableVar3(table, seriesCount, type, title, labelField, xCaption, yCaption, discrete, "
        "labelExpression, extraText, inFront, ofMemory)",
        [&context](Arguments arguments) {
            showChart(context, context.store.table(tableName(arguments)), chartRequest(context, arguments));
        },
        "Charts the fields of a table that the rows of cplotvar name.");
    routines.add(
        "IsMSChartRegistered", [] { return true; },
        "Whether the alternate chart can be drawn. It is built in, so it can.");
    routines.add(
        "PlotTableVar1(table, fields, type, title)",
        [&context](Arguments arguments) { requestAlternateChart(context, arguments); },
        "Charts a table's fields, listed with commas, in the alternate chart window.");
}

} // namespace nb::charts
