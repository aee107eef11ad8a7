#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"

#include <cmath>

namespace nb::bench {
namespace {

/// From reading the table to the finished PDF.
double secondsForReportOf(int records) {
    test::TestProgram program;
    Table& table = program.context().store.create("Points", {{"label"}, {"ny", FieldKind::Number}});
    for (int n = 1; n <= records; ++n)
        table.appendValues({QString("Point %1").arg(n), std::sqrt(n)});
    const output::Layout layout{
        .name = "Points",
        .title = "Points",
        .columns = {{"No.", output::recordNumber},
                    {"Label", "label"},
                    {"Y", "ny", "9,999.9999", output::Total::Sum}},
    };
    return seconds(
        [&] { output::printReport(program.context(), layout, {.table = &table, .preview = false}); });
}

} // namespace

RATIO_BENCHMARK(Report) {
    reportRatio("print a report of 10,000 records against 1,000", 15, secondsForReportOf(10'000),
                secondsForReportOf(1'000));
}

} // namespace nb::bench
