/*
 * Describes one product as a Product value: its name, main window, texts for a second start, and
 * the callbacks that install, start and shut down its subsystems. Calling companion() runs none of
 * them.
 */
#include "app/products.h"

#include "dates/install.h"
#include "dialogs/dialogs.h"
#include "dialogs/library_host.h"
#include "pilotlog/install.h"
#include "pilotlog/startup/start_up.h"

namespace nb::app {
namespace {

/// The subsystems, each after those that it builds on.
void install(Program& program) {
    Context& context = program.context();
    dialogs::installLibrary(context);
    dialogs::install(context);
    dates::install(context);
    pilotlog::install(context);
}

} // namespace

Product companion() {
    // Members not named here, such as installRest and firstTables, keep the defaults that Product
    // gives them.
    return {
        .name = "plenmark",
        .mainWindow = "NewCal3",
        .alreadyRunningTitle = "Plenmark Already Running",
        .alreadyRunningText = "Plenmark is aleady running on your computer.  Check your task bar!",
        .install = install,
        .startUp = [](Program& program) { pilotlog::startUp(program.context()); },
        .shutDown = [](Program& program) { pilotlog::shutDown(program.context()); },
    };
}

} // namespace nb::app
