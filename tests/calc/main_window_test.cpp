/*
 * Drives the calculator's main window with clicks, typed keys and scripts, and checks its size,
 * fonts, docked windows, keyboard focus, display and stored scripts. The fixture builds a test
 * program for every test and takes the context and the main window from it. Controls are reached
 * by the names that scripts use, such as Text1 for the display. Tests that type first wait until
 * the window is active, because the keyboard focus depends on that.
 */
#include "calc/window/main_window.h"

#include "platform/desktop/desktop.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/text_box.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace nb::calc {
namespace {

class MainWindowTest : public testing::Test {
protected:
    /// An empty window under the name of one that travels with the main window.
    Window& openCompanion(const QString& name) {
        Window& window = context.windows.create<Window>(name);
        window.publishAs(name);
        window.resize(100, 80);
        window.show();
        return window;
    }

    // The order of these three members matters: the program must exist before its context is
    // taken, and the context before the main window is looked up in it.
    test::TestProgram app;
    Context& context = app.context();
    MainWindow& window = mainWindow(context);
};

TEST_F(MainWindowTest, FitsASmallScreenAndIsStillWhenIdle) {
    // A screen 768 pixels high less these 70 leaves 698 for the window.
    constexpr int panelAndTitleBar = 70;
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 768 - panelAndTitleBar);
    EXPECT_FALSE(context.desktop.clock.hasActiveTimers());
}

TEST_F(MainWindowTest, ShowsFewFonts) {
    // Each family, size and weight that a window shows is a font of its own to load as it opens.
    QSet<QString> fonts;
    for (const QWidget* child : window.widget()->findChildren<QWidget*>()) {
        // isVisibleTo tells whether the child would show once the window does, so a control that
        // is hidden on purpose adds no font.
        if (child->isVisibleTo(window.widget())) {
            const QFont font = child->font();
            fonts.insert(QString("%1 %2 %3").arg(font.family()).arg(font.pointSizeF()).arg(font.weight()));
        }
    }
    EXPECT_LE(fonts.size(), 4) << fonts.values().join(", ").toStdString();
}

TEST_F(MainWindowTest, CompanionsMoveAndShrinkWithIt) {
    const Window& functions = openCompanion("oSciFm");
    const Window& binary = openCompanion("oBinFn");
    window.widget()->move(300, 40);
    window.dockCompanions();
    // Frame touches frame, and the binary window keeps 2 pixels from the functions window.
    const auto across = [](const Window& each) { return each.widget()->frameGeometry().width(); };
    // With the main window's left edge at 300 and frames 100 wide, the functions window starts at
    // x = 200 and the binary window at 200 - 100 - 2 = 98, two pixels lower.
    EXPECT_EQ(functions.bounds().topLeft(), QPoint(window.left() - across(functions), window.top() + 25));
    EXPECT_EQ(binary.bounds().topLeft(), functions.bounds().topLeft() + QPoint(-across(binary) - 2, 2));

    window.setState(WindowState::Minimized);
    EXPECT_EQ(functions.state(), WindowState::Minimized);
    window.setState(WindowState::Normal);
    EXPECT_EQ(functions.state(), WindowState::Normal);

    // The script closes the functions window, so the check asks the registry by name and leaves
    // the reference taken above alone.
    app.run(R"(oCalc.CMode("T"))");
    EXPECT_FALSE(context.windows.isOpen("oSciFm"));
}

TEST_F(MainWindowTest, ATextBoxHasTheKeysUntilAKeyIsClicked) {
    TextBox& box = window.add<TextBox>("Note");
    window.addAt(Slot::Tape, box);
    window.bringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));

    QTest::mouseClick(box.widget(), Qt::LeftButton);
    QTest::keyClicks(window.widget()->focusWidget(), "12");
    // This click enters a 3 and also takes the focus from the text box. The 4 typed next therefore
    // joins it on the display as 34, while the box keeps 12.
    QTest::mouseClick(window.control("Command3").widget(), Qt::LeftButton);
    QTest::keyClicks(window.widget()->focusWidget(), "4");
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(window.control<TextBox>("Text1").text(), "34");
}

TEST_F(MainWindowTest, ALongNumberOnALevelIsSetSmallerAndShownWhole) {
    const auto* level = static_cast<const QLineEdit*>(window.control("Text1").widget());
    window.bringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    const auto shownWhole = [level] {
        // The text fits when its width in the current font is no more than the box less a margin
        // on both sides.
        return level->fontMetrics().horizontalAdvance(level->text()) <= level->width() - 2 * theme::margin;
    };

    QTest::keyClicks(window.widget(), "12");
    EXPECT_EQ(level->font().pointSizeF(), theme::displayPoints);

    const QString digits = "123456789012345678901234567890";
    // The first two digits are already on the display, so the other 28 complete the number of 30.
    QTest::keyClicks(window.widget(), digits.mid(2));
    EXPECT_EQ(level->text(), digits);
    EXPECT_LT(level->font().pointSizeF(), theme::displayPoints);
    EXPECT_TRUE(shownWhole());

    // The box may be narrowed with the number on it, and widened again.
    QWidget* top = window.widget();
    top->resize(top->width() - 100, top->height());
    EXPECT_TRUE(shownWhole());
    const double narrowed = level->font().pointSizeF();
    top->resize(top->width() + 100, top->height());
    EXPECT_GT(level->font().pointSizeF(), narrowed);

    QWidget* back = window.control("Command24").widget();
    // Taking off 28 of the 30 digits leaves 12, which must bring back the full font size.
    for (int typed = 0; typed < 28; ++typed)
        QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(level->text(), "12");
    EXPECT_EQ(level->font().pointSizeF(), theme::displayPoints);
}

TEST_F(MainWindowTest, TheScriptTimerDoesNotInterruptItsOwnScript) {
    int ticks = 0;
    context.routines.category("Tests").add(
        "Linger",
        [&] {
            // The first run calls the timer again while its own script is still running. A timer
            // that let this through would count to 2, and the condition stops the nesting there.
            if (++ticks == 1)
                callMethod(window.control("Timer4"), "Timer", {});
        },
        "Lets a tick fall due.");
    app.run("cproc = 'Linger()'\noCalc.Timer4.Timer()");
    EXPECT_EQ(ticks, 1);
}

TEST_F(MainWindowTest, AStoredScriptGivesItsResultAndLeavesTheSelection) {
    Store& store = context.store;
    const TextField text{"cscript"};
    Table& scripts = store.find("Scripts") ? store.table("Scripts")
                                           : store.create("Scripts", {{"cscript", FieldKind::Text}});
    scripts.clear();
    scripts.append({{text, "RETURN 6 * 7"}});
    scripts.append({{text, "RETURN nowhere"}});
    // Noted after the table is filled, so a difference at the end can come from nothing but the
    // scripts.
    const Table* selected = store.selected();

    EXPECT_EQ(app.evaluate("DoScriptNo(1)"), Value(42));
    // The second script names something unknown: it gives false and one dialog. Record 3 does not
    // exist, and that is an error for the caller instead.
    EXPECT_EQ(app.evaluate("DoScriptNo(2)"), Value(false));
    EXPECT_EQ(app.dialogs.size(), 1);
    EXPECT_EQ(scripts.currentNumber(), 2);
    EXPECT_EQ(store.selected(), selected);
    EXPECT_THROW(app.evaluate("DoScriptNo(3)"), Error);
}

} // namespace
} // namespace nb::calc
