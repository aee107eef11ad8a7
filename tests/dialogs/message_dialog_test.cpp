/*
 * Checks the message and question dialogs: how long they stay, how large they grow, where they
 * stand and which sounds they ask for. Dialogs are opened by module name with script values, as a
 * modal run, and a callback looks at them while they show. Time comes from a stopped clock that is
 * advanced by hand, so countdowns take no real time.
 */
#include "app/products.h"
#include "platform/script/interpreter.h"
#include "platform/ui/control.h"
#include "platform/ui/window_registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace nb::dialogs {
namespace {

using namespace std::chrono_literals;

/// A program without a stand-in, so that dialogs stay open as they do for a user.
class Dialogs : public testing::Test {
protected:
    Dialogs() { context.desktop.clock.stopAt(QDateTime::currentDateTime()); }

    /// Opens a dialog, runs `inside` while it shows, and gives its result.
    Value open(const QString& module, std::vector<Value> arguments,
               const std::function<void(Window&)>& inside) {
        // run does not return until the dialog closes, so the callback is queued first and fires
        // in the dialog's event loop. Its references to locals stay valid because this call is
        // still waiting then.
        QTimer::singleShot(0, [&] {
            Window& dialog = *context.windows.top();
            inside(dialog);
            // Ends the modal run even when the callback has left the dialog open; without it run
            // would wait for a user.
            dialog.close();
        });
        return context.windows.run(module, std::move(arguments));
    }

    QSize sizeOf(const QString& module, std::vector<Value> arguments) {
        QSize size;
        open(module, std::move(arguments), [&](Window& dialog) { size = dialog.bounds().size(); });
        return size;
    }

    // Comes before program, whose folders lie inside it, and so is removed after program has
    // ended.
    QTemporaryDir folder;
    app::Program program{app::calculator(), Folders::under(folder.path(), "test"), Desktop::Mode::Quiet};
    Context& context = program.context();
};

TEST_F(Dialogs, CloseByThemselvesAfterTheirTime) {
    constexpr int never = 60;
    // For Warningx a time of 2 is kept, while 1 and 10 both end in 7 seconds. A time of 2.5 counts
    // as 3, since the test moves the clock in whole seconds.
    const struct {
        QString module;
        std::vector<Value> arguments;
        int seconds;
        bool result;
    } cases[] = {
        {"Warning", {"a", "b"}, 6, true},
        {"Warning4", {"a", "b"}, 5, true},
        {"Warningx", {"a", "b", false, 2}, 2, false},
        {"Warningx", {"a", "b", false, 1}, 7, false},
        {"Warningx", {"a", "b", false, 10}, 7, false},
        {"Warningx", {"a", "b", true, 3}, never, false},
        {"ShowMessage2", {"a"}, 5, true},
        {"ShowMessage3", {"a", true, true}, never, false},
        {"ShowMsgXS", {"a"}, never, false},
        {"ShowMsgWinXS", {"a"}, 5, false},
        {"ShowMsgWinXS", {"a", 0, "b", 0}, 1, false},
        {"ShowMsgWinXSt", {"a", "b", 2.5}, 3, false},
        {"ShowMsgWinXSt", {"a", "b", false}, never, false},
        {"ShowMsgWinXSnt", {"a", 0, "b", 2}, never, false},
        {"CalcDialog", {"a"}, never, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.module.toStdString());
        int seconds = 0;
        const Value result = open(each.module, each.arguments, [&](Window& dialog) {
            // Counts the seconds until the dialog closes itself, giving up at 60, which the table
            // calls never.
            for (; dialog.isOpen() && seconds < never; ++seconds)
                context.desktop.clock.advance(1s);
        });
        EXPECT_EQ(seconds, each.seconds);
        // flag() throws for a value that is not a flag, so the type of the result is checked too.
        EXPECT_EQ(result.flag(), each.result);
    }
}

TEST_F(Dialogs, KeepTheirWidthsAndGrowDownwardForLongTexts) {
    const QString longText = QString("many words ").repeated(80);
    EXPECT_EQ(sizeOf("ShowMessage2", {"a"}), QSize(500, 210));
    EXPECT_EQ(sizeOf("ShowMessage2", {"a", true, true, "b", false, true}), QSize(400, 180));
    EXPECT_EQ(sizeOf("ShowMsgWinXSnt", {"a"}), QSize(350, 90));
    const QSize wrapped = sizeOf("ShowMsgWinXSnt", {longText});
    // As wide as it may be, on a screen that leaves it room for its frame.
    EXPECT_LE(wrapped.width(), 800);
    EXPECT_GE(wrapped.width(), 790);
    EXPECT_GT(wrapped.height(), 150);
}

TEST_F(Dialogs, WrapALongTextFromAScriptAndStayOnTheScreen) {
    const QRect smallScreen(0, 0, 1366, 768);
    const QString prompt = QString("word ").repeated(50);
    const struct {
        QString module;
        std::vector<Value> arguments;
        std::vector<Value> shortArguments;
    } cases[] = {
        {"entervalue", {prompt}, {"Rate:"}},
        {"enterspinnervalue", {prompt, 3}, {"Copies:", 3}},
        {"entertext", {"Title", prompt}, {"Title", "Name:"}},
        {"ShowMsgWinXSt", {prompt, "b", false}, {"a", "b", false}},
        {"ShowMsgWinXSt", {prompt + prompt, "b", false, 20}, {"a", "b", false, 20}},
        {"CalcDialog", {prompt}, {"a"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.module.toStdString());
        // The same dialog with a short text gives the height that the long one must exceed.
        const QSize usual = sizeOf(each.module, each.shortArguments);
        open(each.module, each.arguments, [&](Window& dialog) {
            const QRect bounds = dialog.bounds();
            EXPECT_TRUE(smallScreen.contains(bounds))
                << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
            EXPECT_LE(bounds.width(), 800);
            EXPECT_GT(bounds.height(), usual.height());
            const QRect ok = dialog.control<Control>("Command1").bounds();
            // The button's bounds count from the dialog's corner, hence the rectangle at 0, 0.
            EXPECT_TRUE(QRect({}, bounds.size()).contains(ok));
        });
    }
}

TEST_F(Dialogs, CutATextTooLongForTheScreenAndShowItWholeInTheTooltip) {
    const QString text = QString("word ").repeated(2000);
    open("ShowMsgWinXSt", {text, "b", false, 20}, [&](Window& dialog) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog.bounds()));
        EXPECT_TRUE(QRect({}, dialog.bounds().size()).contains(dialog.control<Control>("Command1").bounds()));
        EXPECT_EQ(dialog.control<Control>("Label1").toolTip().trimmed(), text.trimmed());
    });
}

TEST_F(Dialogs, AnOffsetMovesAQuestionUp) {
    int centred = 0;
    open("CalcDialog", {"a"}, [&](Window& dialog) { centred = dialog.top(); });
    // The offset is taken off the top, so -20 lands 20 lower than the centred place; a positive
    // offset moves the dialog up.
    open("CalcDialog", {"a", -20}, [&](Window& dialog) { EXPECT_EQ(dialog.top(), centred + 20); });
}

TEST_F(Dialogs, ANewBriefBoxClosesTheOlderOne) {
    // The newer box opens inside the older one's callback, while the older is still in its modal
    // run.
    open("ShowMsgWinXS", {"older"}, [this](Window& older) {
        open("ShowMsgWinXSt", {"newer"}, [&](Window& newer) {
            EXPECT_FALSE(older.isOpen());
            EXPECT_EQ(context.interpreter.findObject("oMCDialog"), &newer);
        });
    });
    EXPECT_EQ(context.interpreter.findObject("oMCDialog"), nullptr);
}

TEST_F(Dialogs, AskTheCompanionForTheirSounds) {
    std::vector<int> played;
    ScriptObject companion;
    companion.addMethod("PlaySoundNo(n)", [&played](int number) { played.push_back(number); });
    context.interpreter.publish("oFC", companion);

    sizeOf("Warning4", {"a", "b"});
    sizeOf("Warning4", {"a", "b", true});
    sizeOf("Dialogxs", {"a", "b"});
    sizeOf("ShowMessage2", {"a", true, true, "b", 3});
    // Three numbers for four dialogs: one of them asks for no sound. The final 3 is the last
    // argument of ShowMessage2.
    EXPECT_EQ(played, (std::vector{6, 9, 3}));
}

} // namespace
} // namespace nb::dialogs
