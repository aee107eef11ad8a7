#include "app/run.h"

#include "app/heap_headroom.h"
#include "app/session_bus.h"
#include "app/started.h"
#include "app/working_folder.h"
#include "platform/core/error.h"
#include "platform/core/version.h"
#include "platform/ui/theme/font_warm_up.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>

#include <future>
#include <optional>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nb::app {
namespace {

void runUntilEnded(const Product& product, const Folders& folders,
                   std::future<std::unique_ptr<WorkingFolder>>& workingFolder,
                   std::optional<theme::FontWarmUp>& fonts, HeapHeadroom& headroom) {
    StartedProgram started(product, workingFolder.get(), folders, Desktop::Mode::Real);
    Program& program = started.program();
    const Connection leavesLoop = program.ended.connect([] { QCoreApplication::exit(); });
    const Connection releasesHeadroom = program.shown.connect([&headroom] { headroom.release(); });
    // The first window is built while the font list may still be read: its first text waits for the
    // list at the font database's lock, and what it builds before that is not held up.
    started.start();
    fonts.reset();
    if (!program.hasEnded())
        QApplication::exec();
    program.finish();
}

} // namespace

int run(int argc, char** argv, const Product& product) {
#ifdef __GLIBC__
    // Each of the two start-up threads gets an arena of its own, the first two threads to allocate
    // being given new ones; threads started later share, which keeps what they leave behind small. With
    // only one arena beside the main one, the second start-up thread is put on the main thread's, and
    // the font list and the first window then take turns at its lock some hundred times.
    mallopt(M_ARENA_MAX, 3);
#endif
    markMissingSessionBus();
    HeapHeadroom headroom(product.firstWindowHeap);
    std::optional<theme::FontWarmUp> fonts(std::in_place);
    // The folder is claimed, its store opened and the first window's tables read while the display opens.
    const Folders folders = Folders::ofUser(product.name);
    auto workingFolder = std::async(std::launch::async, [&folders, &product] {
        return std::make_unique<WorkingFolder>(folders.working, product.firstTables);
    });
    // The first window starts the accessibility bridge, which waits for the session bus; connected
    // meanwhile, the bus is ready by then. Where no session bus runs, the bus library starts its
    // launcher with fork(), and every thread that allocates or faults a page waits for the fork, about
    // a millisecond: begun before the display opens, it falls on the opening and not on the font list
    // that follows it, which the first window waits for. Nothing else waits for this.
    const std::jthread connectsBus([] { QDBusConnection::sessionBus(); });
    const QApplication application(argc, argv);
    fonts->displayOpened();
    QApplication::setApplicationName(product.name);
    QApplication::setApplicationVersion(version());
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        runUntilEnded(product, folders, workingFolder, fonts, headroom);
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        QMessageBox::critical(nullptr, "The program cannot start", error.message() + "\n" + error.detail());
        return EXIT_FAILURE;
    }
}

} // namespace nb::app
