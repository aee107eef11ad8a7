#include "platform/tables/store.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>

namespace nb::bench {
namespace {

void openAndJumpToEnd(Context& context, Table& table) {
    Window& window = context.windows.create<Window>("Grid");
    TableGrid& grid = window.add<TableGrid>("Grid1");
    grid.show(table);
    Column{Grow{grid}}.attachTo(window);
    window.show();
    QCoreApplication::processEvents();
    grid.activateCell(grid.rowCount());
    QCoreApplication::processEvents();
    window.close();
}

/// A program with a table of that many records.
struct GridProgram {
    explicit GridProgram(int records) {
        Table& table =
            program.context().store.create("Points", {{"nx", FieldKind::Number}, {"ny", FieldKind::Number}});
        for (int n = 1; n <= records; ++n)
            table.appendValues({n, std::sqrt(n)});
    }

    /// Each run starts the program anew, so that nothing of the table has been read yet.
    Timed openAndJump() {
        return {[this] { openAndJumpToEnd(program.context(), program.context().store.table("Points")); },
                [this] { program.restart(); }};
    }

    test::TestProgram program;
};

} // namespace

RATIO_BENCHMARK(Grid) {
    GridProgram many(1'000'000), few(1'000);
    reportRatio("open a grid and jump to its end, 1,000,000 records against 1,000", 2, many.openAndJump(),
                few.openAndJump());
}

} // namespace nb::bench
