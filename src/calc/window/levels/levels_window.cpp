/*
 * Puts the levels that do not fit on the main window into a second window beside it.
 * addLevelsWindowTo() registers a follower that opens this window when the active level passes
 * Levels::onMainWindow and closes it when the level is back within that range. It also gives the
 * main window two methods for scripts. The constructor needs a main window that already has its
 * "Text1" box, since it takes its position from there.
 */
#include "calc/window/levels/levels_window.h"

#include "calc/engine/calculator.h"
#include "calc/window/levels/level_display.h"
#include "calc/window/levels/operator_mark.h"
#include "calc/window/main_window.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::calc {
namespace {

constexpr int gapBesideDisplay = 10;

void showOperator(MainWindow& window, int level, const QString& symbol) {
    // Level 1 has no operator before it, so the range starts at 2.
    if (level < 2 || level > Levels::highest)
        return;
    WindowRegistry& windows = window.context().windows;
    // Opens the second window at its first level, so that find() below can return it. For higher
    // levels nothing is opened, and the call has no effect if the window is absent.
    if (level == Levels::onMainWindow + 1)
        windows.open(levelsWindowModule);
    // An operator's label is numbered one below its level: the operator before level 3 stands on
    // "Label2".
    if (Window* holder = level <= Levels::onMainWindow ? &window : windows.find(levelsWindowModule))
        holder->control(QString("Label%1").arg(level - 1)).setCaption(symbol);
}

} // namespace

LevelsWindow::LevelsWindow(Context& context, Calculator& calculator)
    : Window(context, "Additional Calc Levels") {
    setName("SUPCALCLEVELS");
    setFrame(Frame::TitleOnly);
    setAlwaysOnTop(true);
    LayoutItem(add<LevelDisplay>(calculator, LevelDisplay::Range::Additional))
        .attachTo(*this, theme::keySpacing);
    // No operator can follow the highest level, so this mark is only there for scripts.
    add<OperatorMark>(calculator, Levels::highest);
    // Comes after all controls are added, so that the size takes them into account.
    fitToContent();

    MainWindow& main = mainWindow(context);
    // The box of level 1 is the anchor: this window starts 10 pixels to the right of it, with its
    // top at the same height.
    const Control& firstLevel = main.control("Text1");
    moveTo(main.left() + firstLevel.left() + firstLevel.width() + gapBesideDisplay,
           main.top() + firstLevel.top());

    // It opens in the middle of a calculation, whose typing must go on.
    widget()->setAttribute(Qt::WA_ShowWithoutActivating);
    // Keys pressed while this window has the focus go to the main window, so typing continues
    // there.
    onKey([&main](const KeyStroke& stroke) { return main.pressKey(stroke); });
    keep(calculator.operatorLimitReached.connect([this] { setAlwaysOnTop(false); }));
}

void addLevelsWindowTo(MainWindow& window) {
    window.followCalculator([&window] {
        WindowRegistry& windows = window.context().windows;
        // Runs at each change, so opening is tried only while the main window is open and this one
        // is not.
        if (window.calculator().level() <= Levels::onMainWindow)
            windows.close(levelsWindowModule);
        else if (window.isOpen() && !windows.isOpen(levelsWindowModule))
            windows.open(levelsWindowModule);
    });
    window.addMethod("DispBinaryOp(level, operator)",
                     [&window](int level, const QString& symbol) { showOperator(window, level, symbol); });
    window.addMethod("ShowChangeOpTip(label)", [](Object& label) {
        // An object that is not a Control makes the cast null, and the call then does nothing.
        if (auto* mark = dynamic_cast<Control*>(&label))
            showChangeOperatorTip(*mark);
    });
}

} // namespace nb::calc
