/*
 * Samples ranges of x, and drives a custom form by script to check its picture and its mouse
 * events. The window tests send script text to the program held by the fixture, then read the
 * effect back through the C++ window found under the name CustomForm1. The form has to be opened
 * first, because the later script lines use n and CustomForm1.
 */
#include "expr/drawing/drawing_window.h"
#include "expr/plots/sampling.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "support/test_program.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(Sampling, GoesFromBeginToEndInTheStepsDirectionAndTakesTheEnd) {
    const struct {
        SampleRange range;
        std::size_t count;
        double last;
    } cases[] = {
        {{-10, 1, 10}, 21, 10}, {{-20, 1, 10}, 31, 10},     {{-10, 2, 0}, 6, 0},    {{5, -1, 1}, 5, 1},
        {{-10, 1, -5}, 6, -5},  {{0, 0.1, 2}, 21, 2},       {{0, -1, 10}, 11, -10}, {{-6, 1, 5}, 12, 5},
        {{3, 1, 3}, 1, 3},      {{0, 0.01, 100}, 1501, 15},
    };
    for (const auto& c : cases) {
        // The second argument caps the count: 0 to 100 by 0.01 would need 10001 samples, so it
        // ends at 1500 * 0.01 = 15. A step that points away from the end keeps its own direction
        // over the same distance, so 0 to 10 by -1 ends at -10.
        const std::vector<double> xs = sampleXs(c.range, 1501);
        ASSERT_EQ(xs.size(), c.count) << c.range.begin << " to " << c.range.end << " by " << c.range.step;
        EXPECT_NEAR(xs.back(), c.last, 1e-12);
        EXPECT_EQ(xs.front(), c.range.begin);
    }
    EXPECT_THROW(sampleXs({0, 0, 1}, 10), Error);
}

class DrawingWindowTest : public ::testing::Test {
protected:
    DrawingWindow& openWindow() {
        app_.run(R"(n = OpenCustomForm("Test")
SizeForm(n, .F., 200, 160))");
        auto* window = dynamic_cast<DrawingWindow*>(app_.context().interpreter.findObject("CustomForm1"));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    test::TestProgram app_;
};

TEST_F(DrawingWindowTest, ADrawingSurvivesBeingResized) {
    DrawingWindow& window = openWindow();
    app_.run("DrawAxis(n, 50, 50, RGB(255, 0, 0), 3)");
    app_.run("SizeForm(n, .T., 100, 100)");
    const QImage picture = window.widget()->grab().toImage();
    // grab() gives device pixels, so the logical position is scaled by the ratio.
    EXPECT_EQ(picture.pixelColor(100 * picture.devicePixelRatio(), 30 * picture.devicePixelRatio()),
              QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(20 * picture.devicePixelRatio(), 80 * picture.devicePixelRatio()),
              QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(250, 250), QColor(Qt::white));
}

TEST_F(DrawingWindowTest, APlacedControlHearsTheMouseInTheWindowsCoordinates) {
    DrawingWindow& window = openWindow();
    app_.run(R"(ADDCONTROL(CustomForm1, "label", "Knob")
CustomForm1.Knob.Left = 50
CustomForm1.Knob.Top = 40
FUNCTION knobmove(nButton, nShift, nX, nY)
  seen = STR(nX, 4) + STR(nY, 4)
ENDFUNC
BINDEVENT(CustomForm1.Knob, "MouseMove", "knobmove"))");
    window.show();
    QWidget* knob = window.control("Knob").widget();
    QTest::mouseMove(knob, {5, 6});
    QCoreApplication::processEvents();
    // The move is given relative to the knob, so 50 + 5 and 40 + 6 arrive, each padded to four
    // characters by STR.
    EXPECT_EQ(app_.evaluate("seen"), Value("  55  46"));
}

} // namespace
} // namespace nb::expr
