#include "app/products.h"

#include "app/main_window_extras.h"
#include "calc/install.h"
#include "calc/tape/install.h"
#include "chartdata/install.h"
#include "charts/data/chart_copy.h"
#include "charts/install.h"
#include "dates/install.h"
#include "dialogs/dialogs.h"
#include "dialogs/library_host.h"
#include "expr/install.h"
#include "finance/install.h"
#include "math/install.h"
#include "memory/install.h"
#include "memory/memory.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "puzzles/install.h"
#include "time/install.h"
#include "tools/suite.h"
#include "travel/install.h"

#include <QDir>

namespace nb::app {
namespace {

/// The subsystems that the main window shows or builds on, each after those that it builds on.
void install(Program& program) {
    Context& context = program.context();
    dialogs::installLibrary(context);
    dialogs::install(context);
    calc::Models& calc = program.models().keep(calc::install(context));
    program.models().keep(calc::installTape(context, calc));
    dates::install(context);
    program.models().keep(memory::install(context, calc));
    installMainWindowExtras(context, calc);
}

/// The tools that the main window only opens by name.
void installRest(Program& program) {
    Context& context = program.context();
    calc::Models& calc = *program.models().find<calc::Models>();
    charts::install(context);
    chartdata::install(context);

    const auto& suite = program.models().keep(
        std::make_unique<tools::Suite>(context, calc.calculator(), *program.models().find<memory::Memory>()));
    math::install(suite, calc);
    finance::install(suite);
    travel::install(suite);
    expr::install(suite);
    time::install(suite);
    puzzles::install(context);
}

void startUp(Program& program) {
    Context& context = program.context();
    context.interpreter.set("ccfndx", false);
    // A failure shows when a tape is saved.
    QDir().mkpath(context.desktop.folders.paperTapes());
}

void shutDown(Program& program) {
    Store& store = program.context().store;
    for (const char* name : {"memsetlistbig", "SavedChartLabels"}) {
        if (Table* table = store.find(name))
            table->compact();
    }
    charts::dropChartCopies(store);
}

} // namespace

Product calculator() {
    return {
        .name = "numbrava",
        .mainWindow = "calc6",
        .alreadyRunningTitle = "Numbrava Already Running",
        .alreadyRunningText = "Numbrava is aleady running on your computer.  Check your task bar!",
        // The settings, the levels' recall values, the tape's log, the memory's cells, the last
        // calculation and the saved keys.
        .firstTables = {"CalcSaveParams", "RestoreVals", "ppwriteinfo", "Calc", "CalcSave",
                        "SavedCalcButtons"},
        // Of some three and a half megabytes.
        .firstWindowHeap = std::size_t{3} << 20,
        .install = install,
        .installRest = installRest,
        .startUp = startUp,
        .shutDown = shutDown,
    };
}

} // namespace nb::app
