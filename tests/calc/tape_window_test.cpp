/*
 * Runs scripts against the tape window and compares what its text box shows with the tape itself.
 * The fixture opens the window through the calculator's own controls, as a user would.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QDir>

#include <gtest/gtest.h>

namespace nb::calc {
namespace {

class TapeWindowTest : public testing::Test {
protected:
    TapeWindowTest() { app.run("oCalc.Check9.Value = .T.\noCalc.Check9.Click()\noCalc.Command54.Click()"); }

    QString tape() { return app.evaluate("PaperTape.Tape").text(); }

    test::TestProgram app;
};

TEST_F(TapeWindowTest, TheTextViewFollowsEveryKindOfChange) {
    const EditBox& view = app.context().windows.find("oPt")->control<EditBox>("Edit1");
    // The steps build on each other: the label left open gets its value from the next one, and the
    // operator that is changed was written by the first.
    for (const char* step :
         {R"(oCalc.DoWritept("[L1] +"))", R"(oCalc.DoWritept("a =", .T.))", R"(oCalc.DoWritept("1"))",
          "oPt.histdirection.Option2.Click()", "oPt.Command4.Click()",
          R"(oCalc.ChangePapertapeOp("1", "+", "-"))", "oPt.Command1.Click()", R"(oCalc.DoWritept("2"))"}) {
        app.run(step);
        // The box ends its lines with a line feed and the tape with a carriage return. The tape
        // may also lack the last line end, which is added before comparing.
        const QString lines = tape().endsWith('\r') ? tape() : tape() + '\r';
        EXPECT_EQ(view.text().replace('\n', '\r').toStdString(), lines.toStdString()) << step;
    }
}

TEST_F(TapeWindowTest, ATapeThatCannotBeSavedIsReportedAndStays) {
    const QString folder = app.context().desktop.folders.paperTapes();
    QDir(folder).removeRecursively();
    // A file now has the folder's name, so the folder cannot be made again and saving has to fail.
    writeFile(folder, "in the folder's way");
    const QString before = tape();

    app.run("oPt.Command2.Click()");

    // A dialog is recorded as its title and its text with a bar between them.
    EXPECT_EQ(app.dialogs, QStringList{"Problem Encountered|There was a problem saving the papertape!"});
    EXPECT_EQ(tape(), before);
}

} // namespace
} // namespace nb::calc
