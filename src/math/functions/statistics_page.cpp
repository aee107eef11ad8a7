/*
 * Builds a grid of statistics keys above the options that choose which memory cells they cover.
 * Clicks, tooltips and the script methods look the scope up in the window when they run, through
 * one shared lookup, so a change of scope reaches them without rebuilding the page.
 */
#include "calc/engine/calculator.h"
#include "math/functions/functions_window.h"
#include "math/functions/page_keys.h"
#include "math/functions/pages.h"
#include "memory/cells/domain.h"
#include "memory/memory.h"
#include "memory/statistics/statistic.h"
#include "platform/ui/layouts.h"

namespace nb::math {
namespace {

constexpr int keysPerRow = 5;

const StatisticScope& chosenScope(FunctionsWindow& window) {
    // Scopes count from 1, the table from 0. The clamp keeps a number out of range inside the
    // table: 0 gives entry 0 and 9 gives entry 3, so the table needs at least four entries.
    return statisticScopes()[std::clamp(window.scope(), 1, 4) - 1];
}

/// The scope's word between double quotes.
QString quotedScope(FunctionsWindow& window) {
    return '"' + QString(chosenScope(window).word) + '"';
}

QString scopeTip(FunctionsWindow& window, const QString& word) {
    return "Calculate the " + word + " of " + quotedScope(window) + " Memory Cells";
}

void placeStatistic(FunctionsWindow& window, const StatisticKey& row) {
    const StatisticScope& scope = chosenScope(window);
    // The scope's domain is cast by number, so its values must agree with those of memory::Domain.
    memory::Memory& memory = window.memory();
    memory::placeStatistic(memory, row.statistic, memory.cellsOf(static_cast<memory::Domain>(scope.domain)),
                           scope.tapeWord);
}

} // namespace

OptionGroup& scopeOptions(FunctionsWindow& window) {
    // The page number and control name must match where fillStatisticsPage adds the group.
    return window.page(2).control<OptionGroup>("Optiongroup1");
}

void fillStatisticsPage(FunctionsWindow& window, Page& page) {
    QStringList captions;
    for (const StatisticScope& scope : statisticScopes())
        captions << scope.caption;
    auto& scopes = page.add<OptionGroup>("Optiongroup1", captions);
    for (int position = 1; position <= scopes.count(); ++position)
        scopes.option(position).setToolTip(statisticScopes()[position - 1].toolTip);

    Grid grid;
    int index = 0;
    for (const StatisticKey& row : statisticKeys()) {
        Key& key = page.add<Key>(row.name, row.caption);

        // Both handlers keep a reference to `row`, so the table behind statisticKeys() must
        // outlive the keys.
        key.onClick([&window, &row] { placeStatistic(window, row); });
        key.setToolTip([&window, &row] { return scopeTip(window, row.word); });
        grid.add(key, index / keysPerRow, index % keysPerRow);
        ++index;
    }
    Column{grid.equalColumns(), Row{Stretch{}, scopes, Stretch{}}}.attachTo(page);

    window.addMethod("cgetscope", [&window] { return quotedScope(window); });
    window.addMethod("getscope(word)", [&window](const QString& word) { return scopeTip(window, word); });
    window.addMethod("cgetdomain", [&window] { return QString(chosenScope(window).tapeWord); });
}

} // namespace nb::math
