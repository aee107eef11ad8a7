// Every launcher key, menu bar, window and report of both programs, each on a fresh folder. The lists
// come from the programs themselves, so what is added later is covered without a change here.

#include "app/launchers/launcher_keys.h"
#include "app/products.h"
#include "driver/driver.h"
#include "driver/gallery.h"
#include "driver/menu_picker.h"
#include "driver/scenario.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/menus/menu_bar.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace nb::app {
namespace {

using test::TestProgram;

/// Words that only an error of the program itself, or a call that reaches nothing, puts in a dialog.
bool isInternal(const QString& dialog) {
    return dialog.contains("could not be completed") || dialog.contains("not found", Qt::CaseInsensitive) ||
           dialog.contains("syntax", Qt::CaseInsensitive) || dialog.contains("There is no report");
}

QStringList internalDialogs(const QStringList& dialogs) {
    QStringList internal;
    for (const QString& dialog : dialogs) {
        if (isInternal(dialog))
            internal += dialog;
    }
    return internal;
}

QStringList barsOf(Window& window) {
    auto* menuBar = window.widget()->findChild<QMenuBar*>();
    return menuBar ? driver::barPaths(*menuBar) : QStringList();
}

/// What a user could notice of the program: its windows, its dialogs, the face and the menu ticks of
/// one window, the clipboard, what was handed to the desktop, and the files of its folder.
struct Glance {
    QStringList windows;
    int opened = 0;
    qsizetype dialogs = 0;
    QList<QImage> faces;
    QList<bool> ticks; ///< Each bar's tick and whether it is enabled.
    QString clipboard;
    QString handedOut;
    QStringList files;
    bool ended = false;

    bool operator==(const Glance&) const = default;
};

/// Looks at a program on a folder, and counts the windows that open, modal ones included.
class Watch {
public:
    /// `dialogs` counts the dialogs that were shown so far.
    Watch(Context& context, QString folder, std::function<qsizetype()> dialogs)
        : context_(context),
          folder_(std::move(folder)),
          dialogs_(std::move(dialogs)),
          connection_(context.windows.opened.connect([this](Window&) { ++opened_; })) {}
    explicit Watch(TestProgram& test)
        : Watch(test.context(), test.folder(), [&test] { return test.dialogs.size(); }) {
        ended_ = [&test] { return test.program().hasEnded(); };
    }

    Glance glance() const {
        Glance glance{.opened = opened_, .dialogs = dialogs_(), .ended = ended_ && ended_()};
        if (glance.ended)
            return glance;
        for (Window* window : context_.windows.openWindows()) {
            glance.windows += QString("%1 %2 %3 %4")
                                  .arg(window->module(), window->caption())
                                  .arg(window->isVisible())
                                  .arg(static_cast<int>(window->state()));
            glance.faces += window->widget()->grab().toImage();
            barsOf(*window); // which tests each bar's conditions anew
            for (const QAction* action : window->widget()->findChildren<QAction*>())
                glance.ticks += {action->isChecked(), action->isEnabled()};
        }
        glance.clipboard = QGuiApplication::clipboard()->text();
        glance.handedOut = context_.desktop.opener.lastOpened();
        for (QDirIterator file(folder_, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QFileInfo info = file.nextFileInfo();
            glance.files += QString("%1 %2 %3")
                                .arg(info.filePath())
                                .arg(info.size())
                                .arg(info.lastModified().toMSecsSinceEpoch());
        }
        return glance;
    }

private:
    Context& context_;
    QString folder_;
    std::function<qsizetype()> dialogs_;
    std::function<bool()> ended_;
    int opened_ = 0;
    Connection connection_;
};

constexpr auto mainWindow = "oCalc";

/// Keys a number, changes the memory after a backup, checks an empty cell and gives the memory's
/// global key a function, so that what works on the display, the memory or its keys has something
/// to work on.
void setTheScene(TestProgram& test) {
    test.run("ValToCalc(\"0.5\")\n"
             "oCalc.CheckMem(2, .T.)\n"
             "oCalc.BackupMem(.F.)\n"
             "oCalc.UpdateMemValue(1, 2.5)\n"
             "oCalc.DefineGAM(\"-\")");
}

// A launcher key opens its window under the names that its table gives, and its close key closes it.
TEST(WholeSuite, EveryLauncherKeyOpensAndClosesARegisteredWindow) {
    for (const Launcher& launcher : launcherTable()) {
        SCOPED_TRACE(launcher.key);
        TestProgram test;
        WindowRegistry& windows = test.context().windows;
        EXPECT_TRUE(windows.knows(launcher.module));
        Window& main = *windows.find(mainWindow);
        windows.guard().run([&] { main.findControl(launcher.key)->click(); });
        const Window* opened = windows.find(launcher.published);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isNamed(launcher.module));
        EXPECT_TRUE(main.findControl(launcher.closeKey)->isVisible());
        windows.guard().run([&] { main.findControl(launcher.closeKey)->click(); });
        EXPECT_FALSE(windows.isOpen(launcher.published));
        EXPECT_EQ(test.dialogs, QStringList());
    }
}

/// The window that a program opens first.
QString firstWindow(TestProgram& test) {
    return test.context().windows.openWindows().front()->module();
}

// Any key that a program's first window shows on a fresh folder changes something that a user can see.
void everyKeyDoesSomething(const Product& product, const std::function<void(TestProgram&)>& prepare) {
    QStringList keys;
    QString window;
    {
        TestProgram test(product);
        window = firstWindow(test);
        for (Control* control : test.context().windows.find(window)->controls()) {
            if (dynamic_cast<Key*>(control) && control->isVisible() && control->isEnabled())
                keys += control->name();
        }
    }
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        TestProgram test(product);
        prepare(test);
        const Watch watch(test);
        const Glance before = watch.glance();
        test.context().windows.guard().run(
            [&] { test.context().windows.find(window)->findControl(key)->click(); });
        EXPECT_NE(watch.glance(), before);
        EXPECT_EQ(internalDialogs(test.dialogs), QStringList());
    }
}

TEST(WholeSuite, EveryKeyOfTheMainWindowDoesSomething) {
    everyKeyDoesSomething(calculator(), setTheScene);
}

TEST(WholeSuite, EveryKeyOfTheCompanionsFirstWindowDoesSomething) {
    everyKeyDoesSomething(companion(), [](TestProgram&) {});
}

// A bar that is enabled on a fresh folder does something. The few that are disabled there are listed
// with the reason, so that a bar that reaches nothing cannot hide among them.
TEST(WholeSuite, EveryBarOfTheMainMenuDoesSomething) {
    QStringList paths;
    {
        TestProgram test;
        paths = barsOf(*test.context().windows.find(mainWindow));
    }
    ASSERT_GT(paths.size(), 50);
    QStringList disabled;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        TestProgram test;
        setTheScene(test);
        Window& main = *test.context().windows.find(mainWindow);
        QMenuBar& menuBar = *main.widget()->findChild<QMenuBar*>();
        barsOf(main);
        const Watch watch(test);
        const Glance before = watch.glance();
        try {
            driver::pickBar(menuBar, path);
        } catch (const Error& error) {
            disabled += path;
            continue;
        }
        EXPECT_NE(watch.glance(), before);
        EXPECT_EQ(internalDialogs(test.dialogs), QStringList());
    }
    const QStringList disabledOnAFreshFolder = {
        "File > mOde > Decimal",                                           // the mode that is on
        "File > Memory... > COmpress Memory",                              // no gap between the values
        "Math > Hyperbolic Fn > ARc-Cosh",                                 // 0.5 is outside its domain
        "Statistical/Health > Set Stat Menu Fn Memory Domain > All Cells", // the domain that is set
    };
    EXPECT_EQ(disabled.join('\n').toStdString(), disabledOnAFreshFolder.join('\n').toStdString());
}

/// Plays the lines that open a module, then closes it and notes what happened.
class Visit : public driver::ScenarioTerminal {
public:
    explicit Visit(const driver::ScenarioCase& recipe) : ScenarioTerminal(recipe), module_(recipe.name) {}

    void attend(driver::Driver& driver) { driver_ = &driver; }

    std::optional<QString> nextLine() override {
        WindowRegistry& windows = driver_->context().windows;
        if (!watching_) {
            watching_ = true;
            opened_ = windows.isOpen(module_); // the main window, which opens with the program
            connections_ +=
                windows.opened.connect([this](Window& window) { opened_ |= window.isNamed(module_); });
            // A warning, a message or a question is shown to the driver, which answers it.
            connections_ += driver_->answering.connect([this] { opened_ = true; });
        }
        if (std::optional<QString> line = ScenarioTerminal::nextLine())
            return line;
        switch (stage_++) {
        case 0:
            noteUnansweredKeys();
            noteRepeatedLetters();
            windows.close(module_);
            return "@dialog";
        case 1: closed_ = !windows.isOpen(module_); return {};
        default: return {};
        }
    }

    void print(const QString& line) override {
        ScenarioTerminal::print(line);
        if (stage_ > 0)
            lastDialog_ = line;
    }

    bool opened_ = false;
    bool closed_ = false;
    QString lastDialog_;
    /// The bars of any menu bar on show that show a key which another item answers.
    QStringList unansweredKeys_;
    /// Each letter that two keys of the window take, as "caption: L (first, second)".
    QStringList repeatedLetters_;

private:
    void noteRepeatedLetters() {
        for (Window* window : driver_->context().windows.openWindows()) {
            if (!window->isNamed(module_) && window->module().compare(module_, Qt::CaseInsensitive) != 0)
                continue;
            std::map<QChar, QStringList> byLetter;
            for (const QAbstractButton* key : window->widget()->findChildren<QAbstractButton*>()) {
                const QKeySequence letter = QKeySequence::mnemonic(key->text());
                if (!letter.isEmpty() && key->isVisibleTo(window->widget()))
                    byLetter[QChar(letter[0].key()).toUpper()]
                        << QString(key->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
            }
            for (auto& [letter, keys] : byLetter) {
                keys.sort();
                if (keys.size() > 1)
                    repeatedLetters_
                        << QString("%1: %2 (%3)").arg(window->caption().trimmed(), letter, keys.join(", "));
            }
        }
    }

    void noteUnansweredKeys() {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (const MenuBar* bar = MenuBar::of(*widget))
                unansweredKeys_ += keysShownButNotAnswered(bar->pads());
        }
    }

    QString module_;
    driver::Driver* driver_ = nullptr;
    bool watching_ = false;
    Connections connections_;
    int stage_ = 0;
};

QHash<QString, driver::ScenarioCase> recipes() {
    return driver::readRecipes(NUMBRAVA_SOURCE_DIR "/tests/gallery");
}

void visitEveryModule(const Product& product, QStringList givenRepeats) {
    givenRepeats.sort();
    QStringList allRepeats;
    const QStringList modules = driver::modulesOf(product);
    ASSERT_GT(modules.size(), 1);
    const QHash<QString, driver::ScenarioCase> known = recipes();
    for (const QString& module : modules) {
        SCOPED_TRACE(module.toStdString());
        const driver::ScenarioCase recipe =
            known.value(module.toLower(), {.name = module, .lines = {"@open " + module}});
        const QTemporaryDir folder;
        Visit visit(recipe);
        driver::Driver driver(product, folder.path(), visit);
        visit.attend(driver);
        driver.run();
        EXPECT_TRUE(visit.opened_);
        EXPECT_TRUE(visit.closed_);
        EXPECT_FALSE(isInternal(visit.lastDialog_)) << visit.lastDialog_.toStdString();
        EXPECT_EQ(visit.unansweredKeys_.join('\n').toStdString(), "");
        allRepeats += visit.repeatedLetters_;
        EXPECT_EQ(visit.finish(), QStringList());
    }
    // Only the keys that are given one letter share it; any other key has a letter of its own.
    allRepeats.removeDuplicates();
    allRepeats.sort();
    EXPECT_EQ(allRepeats.join('\n').toStdString(), givenRepeats.join('\n').toStdString());
}

TEST(WholeSuite, EveryWindowOfTheCalculatorOpensAndCloses) {
    visitEveryModule(calculator(), {"Numbrava: L (Clr, Recall)", "Numbrava: P (Paste, Swap)",
                                    "Cellwise: S (Save & Lock, Solve)"});
}

TEST(WholeSuite, EveryWindowOfTheCompanionOpensAndCloses) {
    visitEveryModule(companion(), {});
}

/// Prints a layout without its preview; gives the error that refused it, if one did.
QString refusalOf(Context& context, const QString& layout) {
    QString refusal;
    context.windows.guard().run([&] {
        try {
            output::printReport(context, layout, {.preview = false});
        } catch (const Error& error) {
            refusal = error.message();
        }
    });
    return refusal;
}

qsizetype pagesIn(Context& context) {
    return QDir(context.desktop.folders.reports()).entryList({"*.pdf"}).size();
}

/// Plays the lines of every window's opening in one program, as a user who has been busy for a
/// while, and then works in that program.
class Busy : public driver::Terminal {
public:
    Busy(const Product& product, std::function<void(Context&)> work) : work_(std::move(work)) {
        const QHash<QString, driver::ScenarioCase> known = recipes();
        for (const QString& module : driver::modulesOf(product)) {
            if (known.contains(module.toLower()))
                lines_ += known.value(module.toLower()).lines;
            else
                lines_ += "@open " + module;
        }
        driver::Driver driver(product, folder_.path(), *this);
        driver_ = &driver;
        driver.run();
    }

    std::optional<QString> nextLine() override {
        while (!lines_.isEmpty()) {
            const QString line = lines_.takeFirst();
            if (!line.isEmpty() && !QString("=~*").contains(line.front()))
                return line;
        }
        if (const auto work = std::exchange(work_, {})) {
            work(driver_->context());
            worked_ = true;
        }
        return {};
    }
    void print(const QString& /*line*/) override {}
    bool worked() const { return worked_; }

private:
    QTemporaryDir folder_;
    QStringList lines_;
    std::function<void(Context&)> work_;
    driver::Driver* driver_ = nullptr;
    bool worked_ = false;
};

// Each layout prints over its table, both empty and with a record, as a page in the reports folder.
// One that needs its window or its data refuses in words, and prints once every window is open.
void printEveryLayout(const Product& product) {
    QStringList names;
    {
        TestProgram test(product);
        names = output::layoutNames(test.context());
    }
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        for (const bool filled : {false, true}) {
            SCOPED_TRACE((name + (filled ? " filled" : " empty")).toStdString());
            TestProgram test(product);
            Context& context = test.context();
            const output::Layout layout = output::findLayout(context, name);
            if (filled && !layout.table.isEmpty() && context.store.exists(layout.table))
                context.store.table(layout.table).resize(1);
            const QString refusal = refusalOf(context, name);
            EXPECT_EQ(test.dialogs.join('\n').toStdString(), "");
            if (refusal.isEmpty()) {
                EXPECT_EQ(pagesIn(context), 1);
                continue;
            }
            EXPECT_FALSE(isInternal(refusal)) << refusal.toStdString();
            // A table that only the program's own work makes has nothing to print before it.
            if (!layout.table.isEmpty() && !context.store.exists(layout.table))
                continue;
            const Busy busy(product, [&name](Context& context) {
                const qsizetype before = pagesIn(context);
                EXPECT_EQ(refusalOf(context, name).toStdString(), "");
                EXPECT_EQ(pagesIn(context), before + 1);
            });
            EXPECT_TRUE(busy.worked());
        }
    }
}

TEST(WholeSuite, EveryReportLayoutOfTheCalculatorPrints) {
    printEveryLayout(calculator());
}

TEST(WholeSuite, EveryReportLayoutOfTheCompanionPrints) {
    printEveryLayout(companion());
}

} // namespace
} // namespace nb::app
