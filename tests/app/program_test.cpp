/*
 * Takes the calculator through starts, work, shut-downs and restarts on temporary folders, then
 * checks the tables, windows and dialogs that are left. Tests that don't need the real windows use
 * bareProduct(), which keeps the start-up but puts plain windows in their place. Where a Program
 * is built by hand, a TestProgram often stands beside it to lend a folder and collect the dialogs
 * of the other. Such a Program needs start() before its windows are used, and finish() where a
 * later start depends on what it saved.
 */
#include "app/working_folder.h"
#include "dialogs/dialogs.h"
#include "platform/codecs/codecs.h"
#include "platform/desktop/termination.h"
#include "platform/printer/printer.h"
#include "platform/script/interpreter.h"
#include "platform/speaker/speaker.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window_registry.h"
#include "platform/web/web.h"
#include "support/test_program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibrary>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace nb::app {
namespace {

using test::TestProgram;

/// The calculator's start-up and shut-down around a bare main window.
Product bareProduct() {
    Product product = calculator();
    // Takes the place of the calculator's own install step. "calc6" has to be there as the main
    // window, and "tool" gives the tests a second window to open.
    product.install = [](Program& program) {
        dialogs::install(program.context());
        for (const char* module : {"calc6", "tool"})
            program.context().windows.add<Window>({module}, QString(module));
    };
    // Otherwise the calculator's second install step would still run and bring in its real tools.
    product.installRest = nullptr;
    return product;
}

// A module holds a large library that few users need: starting must not load it.
TEST(Program, TheWholeCalculatorStartsWithoutItsModules) {
    const TestProgram test;
    for (const ModuleFile& file : {Speaker::module, Codecs::module, Printer::module, WebClient::module})
        EXPECT_FALSE(QLibrary(QCoreApplication::applicationDirPath() + '/' + file.name).isLoaded())
            << file.name;
}

TEST(Program, ShutDownCompactsAndDropsOnlyChartCopies) {
    TestProgram test(bareProduct());
    // All four tables get two records, so the count of one after the restart can only come from
    // removing the marked record.
    for (const char* name : {"TBL12", "TBLshop", "TBL1a", "memsetlistbig"})
        test.context().store.create(name, {{"n", FieldKind::Number}}).resize(2);
    test.context().store.table("memsetlistbig").setMarked(1, true);

    test.restart();
    Store& store = test.context().store;
    // TBL12 counts as a chart copy because only digits follow TBL. A letter in that place, as in
    // TBLshop or TBL1a, keeps the table.
    EXPECT_FALSE(store.exists("TBL12"));
    EXPECT_TRUE(store.exists("TBLshop") && store.exists("TBL1a"));
    EXPECT_EQ(store.table("memsetlistbig").count(), 1);
    EXPECT_TRUE(QDir(test.context().desktop.folders.paperTapes()).exists());
}

/// Whether each key of the main window can be pressed, by its name.
std::map<QString, bool> mainWindowKeys(Program& program) {
    std::map<QString, bool> keys;
    for (const Control* control : program.context().windows.find("calc6")->controls()) {
        // isEnabled() is also false while a parent widget is disabled, so a window blocked as a
        // whole would show up as a difference too.
        if (dynamic_cast<const Key*>(control))
            keys[control->name()] = control->widget()->isEnabled();
    }
    return keys;
}

// The pointer passing over the main window as it shows, or the focus coming to it, asks nothing of
// the program: the rest waits until the window has shown, and then comes all the same.
TEST(Program, TheToolsInstalledOnceTheMainWindowShowsLeaveItAsAWholeStartDoes) {
    TestProgram whole;
    const std::map<QString, bool> expected = mainWindowKeys(whole.program());

    const QTemporaryDir folder;
    const Folders folders = Folders::under(folder.path(), "numbrava");
    Program program(calculator(), std::make_unique<WorkingFolder>(folders.working), folders,
                    Desktop::Mode::Quiet, nullptr, Program::Installing::RestOnceShown);
    program.start();
    WindowRegistry& windows = program.context().windows;
    QWidget* main = windows.find("calc6")->widget();
    // sendEvent() calls the widget directly and does not run the event loop, so the postponed
    // install gets no turn of its own. If "maketable" were known afterwards, the event itself
    // would have asked for it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(main, &enter);
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(main->findChild<QWidget*>("Text1"), &focus);
    EXPECT_FALSE(windows.knows("maketable"));
    EXPECT_EQ(mainWindowKeys(program), expected);
    // qWaitFor() runs the event loop, which lets the rest be installed; the keys must then still
    // look as they did before.
    EXPECT_TRUE(QTest::qWaitFor([&windows] { return windows.knows("maketable"); }));
    EXPECT_EQ(mainWindowKeys(program), expected);
    program.finish();
}

// What a user or a script does before the main window's first paint has reached the screen finds
// the tools and charts that are installed after it.
TEST(Program, AnActionBeforeTheFirstPaintFindsEveryTool) {
    // openWindows counts the main window as well: the clicked key opens one more, which makes 2,
    // while the script call opens none and leaves 1.
    struct Action {
        std::function<void(Program&)> act;
        std::size_t openWindows;
    };
    const std::vector<Action> actions = {
        {[](Program& program) {
             QWidget* main = program.context().windows.find("calc6")->widget();
             QTest::mouseClick(main->findChild<QWidget*>("Command61"), Qt::LeftButton);
         },
         2},
        {[](Program& program) {
             // The guard turns an uncaught error into a dialog, so a missing tool would show in
             // notes.dialogs instead of ending the test.
             program.context().windows.guard().run(
                 [&program] { program.context().interpreter.run("n = GetEmptynPlot()"); });
         },
         1},
    };
    for (std::size_t index = 0; index < actions.size(); ++index) {
        SCOPED_TRACE(index);
        TestProgram notes(bareProduct());
        // The program under test gets folders of its own, because a second start on folders
        // already in use just warns and ends.
        const Folders folders = Folders::under(notes.folder() + "/starting", "numbrava");
        Program program(calculator(), std::make_unique<WorkingFolder>(folders.working), folders,
                        Desktop::Mode::Quiet, &notes, Program::Installing::RestOnceShown);
        program.start();
        // The premise of the test: had the tools been installed by now, the action would prove
        // nothing.
        ASSERT_FALSE(program.context().windows.knows("maketable"));
        actions[index].act(program);
        EXPECT_EQ(notes.dialogs, QStringList{});
        EXPECT_EQ(program.context().windows.openWindows().size(), actions[index].openWindows);
        program.finish();
    }
}

// The functions window left open is wanted again at each start until one reopens it: a start that
// cannot, lacking the tools, keeps it wanted.
TEST(Program, AStartThatCannotReopenTheFunctionsWindowLeavesItWantedAtTheNext) {
    TestProgram notes(bareProduct());
    const Folders folders = Folders::under(notes.folder() + "/starting", "numbrava");
    Product withoutTools = calculator();
    withoutTools.installRest = nullptr;
    // The Program is destroyed when the call returns, which leaves the folders free for the next
    // start.
    const auto startOn = [&](const Product& product, const std::function<void(Program&)>& work) {
        Program program(product, std::make_unique<WorkingFolder>(folders.working), folders,
                        Desktop::Mode::Quiet, &notes);
        program.start();
        work(program);
        program.finish();
    };
    startOn(calculator(), [](Program& program) {
        WindowRegistry& windows = program.context().windows;
        windows.guard().run([&windows] { windows.find("calc6")->findControl("sci")->click(); });
    });
    startOn(withoutTools, [](Program&) {});
    // The list gathers the dialogs of both starts so far, so this also shows that the first start
    // raised none.
    EXPECT_EQ(notes.dialogs, QStringList{"Error|There is no window 'otherfunctions3'."});
    startOn(calculator(), [](Program& program) { EXPECT_TRUE(program.context().windows.isOpen("oSciFm")); });
}

TEST(Program, ClosingTheMainWindowClosesEveryOther) {
    TestProgram test(bareProduct());
    test.context().windows.open("tool");
    test.context().windows.close("calc6");
    EXPECT_TRUE(test.program().hasEnded());
    EXPECT_TRUE(test.context().windows.openWindows().empty());
}

TEST(Program, ASecondStartWarnsAndTouchesNoTable) {
    TestProgram first(bareProduct());
    first.context().store.create("TBL1", {{"n", FieldKind::Number}});
    // Without the commit the table might not be in the file yet when the separate Store below
    // looks for it.
    first.context().store.commit();
    {
        // The block ends the second program before the checks, so they also cover what its
        // destruction does to the shared folder.
        Program second(bareProduct(), first.context().desktop.folders, Desktop::Mode::Quiet, &first);
        second.start();
        EXPECT_TRUE(second.hasEnded());
    }
    EXPECT_TRUE(first.dialogs.value(0).startsWith("Numbrava Already Running|"));
    EXPECT_TRUE(Store(first.context().desktop.folders.working).exists("TBL1"));
    EXPECT_FALSE(first.program().hasEnded());
}

// A folder in the place of the data file once refused the start as a folder that cannot be written.
TEST(Program, AFolderInPlaceOfTheDataFileIsSetAsideAndTold) {
    TestProgram notes(bareProduct());
    const Folders folders = Folders::under(notes.folder() + "/starting", "numbrava");
    // mkpath() makes a folder at the very path where the data file belongs.
    QDir().mkpath(Store::databasePath(folders.working));
    Program program(bareProduct(), std::make_unique<WorkingFolder>(folders.working), folders,
                    Desktop::Mode::Quiet, &notes);
    program.start();
    ASSERT_EQ(notes.dialogs.size(), 1);
    EXPECT_EQ(notes.dialogs[0], "Damaged Data|A folder stood where the data file belongs, so the data begins "
                                "anew. The folder has been moved to " +
                                    folders.working + "/tables-damaged-1.db");
    EXPECT_TRUE(QFileInfo(folders.working + "/tables-damaged-1.db").isDir());
    EXPECT_FALSE(program.hasEnded());
    program.finish();
}

TEST(Program, AnUncaughtErrorIsShownAndTheProgramGoesOn) {
    TestProgram test(bareProduct());
    test.context().windows.guard().run([] { throw Error("It failed."); });
    EXPECT_EQ(test.dialogs, QStringList{"Error|It failed."});
    EXPECT_FALSE(test.program().hasEnded());
}

TEST(Program, EscapeStopsAnEndlessScript) {
    TestProgram test(bareProduct());
    // The event waits in the queue, which owns it, until the running script lets events in.
    // Without that the loop would never end.
    QCoreApplication::postEvent(test.context().windows.top()->widget(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_THROW(test.run("DO WHILE .T.\nENDDO"), Error);
    // A stopped script must not leave a wait cursor behind, and the Escape must be used up, or it
    // would stop the next script as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NO_THROW(test.run("FOR i = 1 TO 3\nENDFOR"));
}

TEST(Program, EscapeStopsAScriptThatLetsEventsRun) {
    TestProgram test(bareProduct());
    QWidget* window = test.context().windows.top()->widget();
    QElapsedTimer running;
    running.start();
    test.context().routines.category("Test").add(
        "PressLate",
        [&] {
            // Until 400 ms have passed the call does nothing, so Escape comes from within a script
            // that is well under way, and again on each later pass until the loop stops.
            if (running.hasExpired(400))
                QTest::keyClick(window, Qt::Key_Escape);
        },
        "");
    EXPECT_THROW(test.run("DO WHILE .T.\nDOEVENTS()\nPressLate()\nENDDO"), Error);
}

TEST(Program, ATerminationSignalEndsEvenAnEndlessScript) {
    TestProgram test(bareProduct());
    // Has to exist before the signal is raised, since the default action of SIGTERM ends the
    // process, and the tests with it.
    TerminationWatch termination;
    const Connection closes = termination.requested.connect([&test] { test.program().close(); });
    std::raise(SIGTERM);
    EXPECT_THROW(test.run("DO WHILE .T.\nENDDO"), Error);
    EXPECT_TRUE(test.program().hasEnded());
}

} // namespace
} // namespace nb::app
