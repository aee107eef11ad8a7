#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace nb::math {
namespace {

// A desktop may hand the focus to a window that is still minimised (the driver's offscreen
// platform never does), so the event is sent as the desktop would send it.
TEST(FunctionsWindow, TakingTheFocusWhileBothArePutAwayBringsBothBack) {
    test::TestProgram app;
    app.run("oCalc.sci.Click()");
    Window* functions = app.context().windows.find("oSciFm");
    ASSERT_NE(functions, nullptr);
    app.run("oCalc.WindowState = 1");
    ASSERT_EQ(functions->state(), WindowState::Minimized);
    functions->setAlwaysOnTop(true);

    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(functions->widget(), &activation);

    EXPECT_EQ(functions->state(), WindowState::Normal);
    EXPECT_EQ(app.evaluate("oCalc.WindowState").number(), 0);
    EXPECT_FALSE(functions->isAlwaysOnTop());
}

} // namespace
} // namespace nb::math
