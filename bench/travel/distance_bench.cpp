#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"
#include "travel/data/distance_tables.h"
#include "window_opening.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace nb::bench {
namespace {

/// Opening the distance window, whose lists hold every airport, once the airports are stored.
RATIO_BENCHMARK(OpenDistanceWindow) {
    reportFirstOpen("first opening of the distance window, against showing a bare window of 100 keys", 2,
                    "distancecalc", [](test::TestProgram& app) {
                        app.context().store[travel::worldAirports].count();
                        app.context().store[travel::secondWorldAirports].count();
                        app.context().store.commit();
                    });
}

/// A city search through the window against a bare scan of the cities.
RATIO_BENCHMARK(CitySearch) {
    test::TestProgram app;
    app.run("DOFORM('distancecalc')");
    Window& window = *app.context().windows.find("oAptDist");
    Table& airports = app.context().store[travel::worldAirports];
    const std::vector<QString> cities = airports.column(travel::worldAirports.city);
    auto& box = dynamic_cast<TextBox&>(window.control("Text2"));
    bool other = false;
    // Each case takes well under a millisecond, so they are timed in turns over many rounds.
    const Timed search{[&] { box.enter((other = !other) ? "san" : "sAn"); }};
    const Timed bare{[&] {
        int found = 0;
        for (const QString& city : cities)
            found += city.contains(QStringLiteral("san"), Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }};
    reportRatio("a city search against a bare scan of the cities", 2, search, bare, 21);
}

} // namespace
} // namespace nb::bench
