#include "expr/freeform/freeform_tables.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"

using namespace nb;
using namespace nb::bench;

namespace {

/// Each run takes a millisecond or much less, so many rounds cost little and steady the shortest times.
constexpr int rounds = 21;

/// A program whose free-form calculator is open, or closed, on a history of that many lines, stored
/// before it opened.
struct History {
    explicit History(int lineCount, bool opened = true) : lines(lineCount) {
        QString text;
        for (int line = lines; line >= 1; --line)
            text += QString("%1]  %1*2 = %2\r").arg(line).arg(line * 2);
        app.context().store[expr::calcHistoryTable].first().set(expr::calcHistoryTable.text, text);
        if (opened)
            app.run("DOFORM(\"freeformcalc\")");
    }

    Timed compute() {
        return {[this] { app.run("oFFcalc.Text1.Value = \"2+2\"\noFFcalc.DoCompute(.T., .F.)"); }};
    }
    /// Reads the line in the middle, as far into the history at either size.
    Timed read() {
        return {[this] { app.evaluate(QString("lx(%1)").arg(lines / 2)); }};
    }

    test::TestProgram app;
    int lines;
};

} // namespace

RATIO_BENCHMARK(FreeFormHistory) {
    History many(10'000);
    History few(1'000);
    reportRatio("computing a line with 10,000 history lines against 1,000", 12, many.compute(), few.compute(),
                rounds);
    reportRatio("lx with 10,000 history lines against 1,000", 12, many.read(), few.read(), rounds);

    // Closed, the calculator is not opened for each line that a script reads.
    History manyClosed(10'000, false);
    History fewClosed(1'000, false);
    reportRatio("lx with the calculator closed, 10,000 history lines against 1,000", 2, manyClosed.read(),
                fewClosed.read(), rounds);
}
