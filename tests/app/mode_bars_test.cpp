// The mode bars of the File pad, which leave the pad dropped down as a reminder of where the user was.

#include "driver/menu_picker.h"
#include "platform/ui/menus/menu_bar.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace nb::app {
namespace {

class ModeBars : public ::testing::Test {
protected:
    QWidget& window() { return *test_.context().windows.find("oCalc")->widget(); }
    QMenuBar& menuBar() { return *window().findChild<QMenuBar*>(); }
    double value() { return test_.evaluate("GetCalcValuen()").number(); }
    QString mode() { return test_.evaluate("oCalc.Mode").text(); }

    /// The pad whose popup is down, or nothing.
    static QString droppedPad() {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popup ? popup->menuAction()->objectName() : QString();
    }

    void pick(const QString& path) {
        driver::pickBar(menuBar(), path);
        QCoreApplication::processEvents();
    }

    test::TestProgram test_;
};

TEST_F(ModeBars, DropTheFilePadDownAgainAndPassOnTheKeysTypedNext) {
    pick("File > mOde > Time");
    EXPECT_EQ(mode(), "T");
    EXPECT_EQ(droppedPad(), "File");
    // "x" multiplies, though it is also the access letter of "EXit".
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(droppedPad(), "");
    EXPECT_TRUE(test_.context().windows.isOpen("oCalc"));
    test_.run("CalcClear()");

    pick("File > mOde > Decimal");
    EXPECT_EQ(droppedPad(), "File");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_7);
    EXPECT_EQ(droppedPad(), "");
    QTest::keyClicks(&window(), "x2=");
    EXPECT_EQ(value(), 14);

    pick("File > mOde > Binary");
    pick("File > mOde > Decimal");
    // Enter opens the functions window while no bar of the pad is lit.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_EQ(droppedPad(), "");
    EXPECT_TRUE(test_.context().windows.isOpen("oSciFm"));
}

TEST_F(ModeBars, OnceTheUserMovesInThePadItsLettersChooseItsBars) {
    pick("File > mOde > Binary");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    ASSERT_EQ(droppedPad(), "File");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_O);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    EXPECT_EQ(mode(), "D");
    EXPECT_EQ(droppedPad(), "File");
}

TEST_F(ModeBars, ThePadPassesAShortcutToItsBar) {
    pick("File > mOde > Binary");
    ASSERT_EQ(droppedPad(), "File");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F11);
    EXPECT_EQ(mode(), "D");
    EXPECT_EQ(droppedPad(), "File");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(droppedPad(), "");
}

TEST_F(ModeBars, AScriptSwitchesWithoutDroppingAnything) {
    test_.run("oCalc.CMode('T')\noCalc.CMode('B')\noCalc.CMode('D')");
    EXPECT_EQ(mode(), "D");
    EXPECT_EQ(droppedPad(), "");
}

} // namespace
} // namespace nb::app

namespace nb::app {
namespace {

// Of two bars with one key only one can answer it, so the other must not show it.
TEST(MainMenuKeys, EveryBarShowsOnlyAKeyThatItAnswers) {
    test::TestProgram test;
    const MenuBar* bar = MenuBar::of(*test.context().windows.find("oCalc")->widget()->findChild<QMenuBar*>());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(keysShownButNotAnswered(bar->pads()).join('\n').toStdString(), "");
}

} // namespace
} // namespace nb::app
