#include "platform/desktop/desktop.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::puzzles {
namespace {

TEST(SudokuWindow, PlaysItsSounds) {
    test::TestProgram app;
    const Sound& sound = app.context().desktop.sound;
    app.run("OpenSudoku()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/cleared.wav");
    app.run("oSudokuFrm.Text1.Value = '5'");
    app.run("oSudokuFrm.Command1.Click()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/recalled.wav");
    app.run("oSudokuFrm.Command2.Click()");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/solved.wav");
    app.run("oSudokuFrm.Optiongroup1.Value = 2");
    app.run("oSudokuFrm.showhint(1, 2)");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/tick.wav");
    app.run("oSudokuFrm.showhint(1, 2)");
    EXPECT_EQ(sound.lastPlayed(), ":/puzzles/cleared.wav");
}

} // namespace
} // namespace nb::puzzles
