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

/// Each run starts the program anew, so that nothing of the table has been read yet.
double secondsForGridOver(int records) {
    test::TestProgram program;
    Table& table =
        program.context().store.create("Points", {{"nx", FieldKind::Number}, {"ny", FieldKind::Number}});
    for (int n = 1; n <= records; ++n)
        table.appendValues({n, std::sqrt(n)});
    return seconds([&] { openAndJumpToEnd(program.context(), program.context().store.table("Points")); },
                   [&] { program.restart(); });
}

} // namespace

RATIO_BENCHMARK(Grid) {
    reportRatio("open a grid and jump to its end, 1,000,000 records against 1,000", 2,
                secondsForGridOver(1'000'000), secondsForGridOver(1'000));
}

} // namespace nb::bench
