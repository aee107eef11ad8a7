/*
 * Clicks three keys of the maketable window and checks that each opens and closes a
 * formuladescription dialog, whose answer ends up in a label or in the Formulas table.
 */
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(FormulaNames, EachDescriptionKeyOfTheProcessorAsksThroughTheFormulaNameDialog) {
    test::TestProgram app;
    WindowRegistry& windows = app.context().windows;
    Window& processor = *windows.open("maketable");
    QStringList asked;
    const Connection watch = windows.closed.connect([&asked](Window& window) {
        if (window.module() != "maketable")
            asked.append(window.module() + "|" + window.control("Command1").caption());
    });
    dynamic_cast<Input&>(processor.control("Text1")).enter("x^3");
    // The answers must be queued before the clicks, one for each dialog in the order of the keys.
    // The second lands in Formulas.descript and the third in Label11.
    app.answers = {"Cubes", "Cubes of x", "Third powers"};
    processor.control("Command4").click();
    processor.control("Command8").click();
    processor.control("Command12").click();
    EXPECT_EQ(asked.join(", ").toStdString(),
              "formuladescription|Save, formuladescription|Save, formuladescription|Save");
    EXPECT_EQ(app.evaluate("oMakeTable.Label11.Caption"), Value("Third powers"));
    EXPECT_EQ(app.evaluate("Formulas.descript"), Value("Cubes of x"));
}

} // namespace
} // namespace nb::expr
