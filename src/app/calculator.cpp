#include "app/products.h"

#include "calc/install.h"
#include "dialogs/dialogs.h"
#include "dialogs/library_host.h"
#include "memory/install.h"
#include "memory/memory.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"

#include <QDir>
#include <QRegularExpression>

namespace nb::app {
namespace {

constexpr int chartSlots = 10;

/// The subsystems, each after those that it builds on.
void install(Program& program) {
    Context& context = program.context();
    dialogs::installLibrary(context);
    dialogs::install(context);
    calc::Models& calc = program.models().keep(calc::install(context));
    program.models().keep(memory::install(context, calc));
}

void declareChartNames(Context& context) {
    context.routines.category("Charts").add(
        "IsMSChartRegistered", [] { return true; },
        "Whether the alternate chart can be drawn. It is built in, so it can.");
    context.interpreter.dimension("cplotvar", chartSlots, 2);
    context.interpreter.dimension("oplotx", chartSlots);
    context.interpreter.set("nplot", 0);
    context.interpreter.set("ccfndx", false);
}

void startUp(Program& program) {
    Context& context = program.context();
    declareChartNames(context);
    // A failure shows when a tape is saved.
    QDir().mkpath(context.desktop.folders.paperTapes());
}

void dropChartCopies(Store& store) {
    const QRegularExpression chartCopy("^TBL[0-9]+$", QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : store.tableNames().filter(chartCopy))
        store.drop(name);
}

void shutDown(Program& program) {
    Store& store = program.context().store;
    for (const char* name : {"memsetlistbig", "SavedChartLabels"}) {
        if (Table* table = store.find(name))
            table->compact();
    }
    dropChartCopies(store);
}

} // namespace

Product calculator() {
    return {
        .name = "numbrava",
        .mainWindow = "calc6",
        .alreadyRunningTitle = "Tabrinth Already Running",
        .alreadyRunningText = "Tabrinth is aleady running on your computer.  Check your task bar!",
        .install = install,
        .startUp = startUp,
        .shutDown = shutDown,
    };
}

} // namespace nb::app
