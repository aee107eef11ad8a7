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

#include <functional>
#include <map>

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

/// Each letter that more than one bar of a popup takes, as "Popup: L (first, second)", and each key
/// that more than one pad takes, as "Alt+F (File, Financial)".
QStringList repeatedLetters(const Menu& pads) {
    QStringList repeats;
    const std::function<void(const MenuItem&)> visit = [&](const MenuItem& popup) {
        std::map<QChar, QStringList> byLetter;
        for (const MenuItem& item : popup.items) {
            if (item.accessLetter != 0)
                byLetter[QChar(item.accessLetter).toUpper()] << item.prompt;
            if (item.isPopup())
                visit(item);
        }
        for (const auto& [letter, prompts] : byLetter) {
            if (prompts.size() > 1)
                repeats << QString("%1: %2 (%3)").arg(popup.prompt, letter, prompts.join(", "));
        }
    };
    std::map<QString, QStringList> byKey;
    for (const MenuItem& pad : pads) {
        visit(pad);
        byKey[pad.shortcut] << pad.prompt;
    }
    for (const auto& [key, prompts] : byKey) {
        if (prompts.size() > 1)
            repeats << QString("%1 (%2)").arg(key, prompts.join(", "));
    }
    return repeats;
}

// Only the letters that the menu is given twice are shared; any other bar has a letter of its own.
TEST(MainMenuKeys, OnlyTheGivenLettersRepeat) {
    test::TestProgram test;
    const MenuBar* bar = MenuBar::of(*test.context().windows.find("oCalc")->widget()->findChild<QMenuBar*>());
    ASSERT_NE(bar, nullptr);
    const QStringList given{
        "Memory...: R (Clear Checked Memory, Randomize Memory Values)",
        "Memory...: T (Truncate Mem Locs > 8, Plot Memory Values)",
        "Math: R (ARc-Cosine, Random #)",
        "Hyperbolic Fn: A (Arc-Sinh, Arc-TAnh)",
        "Conversions: T (Temperature, Time)",
        "Set Stat Menu Fn Memory Domain: N (All Non-Zero Value Cells, All Negative Values)",
        "Constants: G (Gas Constant, Graviational Constant)",
        "About: A (Aphorisms Screen, About Numbrava)",
        "Alt+C (Conversions, Constants)",
        "Alt+F (File, Financial)",
    };
    QStringList repeats = repeatedLetters(bar->pads());
    QStringList expected = given;
    repeats.sort();
    expected.sort();
    EXPECT_EQ(repeats.join('\n').toStdString(), expected.join('\n').toStdString());
}

} // namespace
} // namespace nb::app
