/*
 * Times the printing of a table to a report at two sizes, to show how the cost grows with the
 * records. The tables are filled before the timing, which covers the layout and the printing.
 */
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"

#include <cmath>

namespace nb::bench {
namespace {

/// A program with a table of that many records to print.
struct Printing {
    explicit Printing(int records)
        : table(program.context().store.create("Points", {{"label"}, {"ny", FieldKind::Number}})) {
        for (int n = 1; n <= records; ++n)
            table.appendValues({QString("Point %1").arg(n), std::sqrt(n)});
    }

    /// From reading the table to the finished PDF.
    Timed print() {
        return {[this] {
            const output::Layout layout{
                .name = "Points",
                .title = "Points",
                .columns = {{"No.", output::recordNumber},
                            {"Label", "label"},
                            {"Y", "ny", "9,999.9999", output::Total::Sum}},
            };
            output::printReport(program.context(), layout, {.table = &table, .preview = false});
        }};
    }

    // Must stay declared before the table, which is created in this program's store during
    // initialisation.
    test::TestProgram program;
    Table& table;
};

} // namespace

RATIO_BENCHMARK(Report) {
    Printing many(10'000), few(1'000);
    // Ten times the records cost about ten times as much if printing grows linearly; 15 leaves
    // room above that.
    reportRatio("print a report of 10,000 records against 1,000", 15, many.print(), few.print());
}

} // namespace nb::bench
