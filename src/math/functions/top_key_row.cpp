/*
 * Builds the keypad above the pages from the rows of the top-key table and wires each key by its
 * role. Clicks go to the calculator, to a menu of logarithm bases, to a matrix window or to the
 * script timer. Right-clicks run an operation of their own or the click of another key. Handlers
 * refer to the table rows rather than copying them, which works because the table has static
 * storage.
 */
#include "math/functions/functions_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "math/functions/key_tips.h"
#include "math/functions/top_keys.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/layouts.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_timer.h"

namespace nb::math {
namespace {

constexpr int keysPerRow = 6;
constexpr QColor matrixOpen{0, 128, 255};

/// The bases of the log-base menus: 2 to 20 but 10, and the tens up to 100.
std::vector<int> logBases() {
    // Base 10 is left out because Log10 and InvLog have keys of their own. The result holds 26
    // bases: 18 from 2 to 20, then 30, 40 and so on to 100.
    std::vector<int> bases;
    for (int base = 2; base <= 20; ++base) {
        if (base != 10)
            bases.push_back(base);
    }
    for (int base = 30; base <= 100; base += 10)
        bases.push_back(base);
    return bases;
}

} // namespace

void FunctionsWindow::addTopKeys() {
    for (const TopKey& row : topKeys()) {
        Key& key = add<Key>(row.name, row.caption);
        key.setCompact();
        key.setExpanding();
        connectTopKey(key, row);
        topKeys_.push_back(&key);
    }
    // The key starts hidden but keeps its place, so the grid does not shift when it shows.
    topKey("StopScript").setVisible(false);
    topKey("StopScript").keepSpaceWhenHidden();
    // A matrix window may already be open when the keys are built, so its key takes the open
    // colour here as well as in toggleMatrixWindow.
    if (Window* matrix = context().windows.find("oMatrix"); matrix)
        topKey("Matrix1").setBackColor(matrixOpen);
    if (Window* matrix = context().windows.find("oFFMatrix"); matrix)
        topKey("Matrix2").setBackColor(matrixOpen);
}

void FunctionsWindow::connectTopKey(Key& key, const TopKey& row) {
    calc::Calculator& calc = calculator();
    switch (row.role) {
    case KeyRole::Operation:
        if (row.operation)
            key.onClick([&calc, &row] { calc.applyUnary(row.operation); });
        break;
    case KeyRole::LogBase:
        key.onClick([this] { openLogBaseMenu(false); });
        key.onRightClick([this] { openLogBaseMenu(true); });
        break;
    case KeyRole::MatrixLauncher: key.onClick([this, &row] { toggleMatrixWindow(row); }); break;
    case KeyRole::StopScript: {
        // Without a main window there is no timer to stop, and the key is only hidden. The hover
        // handler copies this local lambda because it outlives the function.
        const auto stop = [this, &key] {
            if (Window* main = context().windows.find(calc::mainWindowName))
                main->control<WindowTimer>("Timer4").stop();
            key.setVisible(false);
        };
        key.onClick(stop);
        // Moving the pointer onto the key is enough to stop the timer; no click is needed.
        key.onHover([stop](bool over) {
            if (over)
                stop();
        });
        break;
    }
    }
    // A row's own right operation wins over its right key. A row with neither keeps the handler
    // set by its role, as the log-base key does.
    if (row.rightOperation)
        key.onRightClick([&calc, &row] { calc.applyUnary(row.rightOperation); });
    else if (row.rightKey)
        key.onRightClick([this, &row] {
            // The other key is looked up and its state tested at each right-click, so a change in
            // what is enabled takes effect at once.
            Key& other = topKey(row.rightKey);
            if (!row.rightNeedsEnabled || other.isEnabled())
                other.click();
        });
    if (row.tip == TipKind::Silent)
        return;
    // The tip is composed on request from the current value, angle unit and window state. Rows
    // without a published name look up no window.
    key.setToolTip([this, &row] {
        const Window* matrix = row.published ? context().windows.find(row.published) : nullptr;
        return topKeyTip(row,
                         {.text = calculator().text(),
                          .value = calculator().value(),
                          .inRadians = calculator().state().parameters.angleUnit == calc::AngleUnit::Radians,
                          .isEnabled = [this](const char* name) { return topKey(name).isEnabled(); },
                          .windowOpen = matrix != nullptr,
                          .windowNormal = matrix && matrix->state() == WindowState::Normal});
    });
}

void FunctionsWindow::openLogBaseMenu(bool inverse) {
    Menu menu{bar(inverse ? "Inv Log N" : "Log N", [] {}), separator()};
    for (const int base : logBases()) {
        // The base is captured by value, since the loop variable is gone by the time an entry is
        // picked.
        menu.push_back(bar("Base " + QString::number(base),
                           [this, base, inverse] { calculator().applyLogarithm(base, inverse); }));
    }
    showContextMenu(context(), menu);
}

void FunctionsWindow::toggleMatrixWindow(const TopKey& row) {
    // Windows are found by published name but opened by module: Matrix 1 looks for "oMatrix" and
    // opens "matrixmultiply". A window in normal state is minimized, one in another state is
    // restored and raised, and the key is coloured only if opening succeeds.
    Window* window = context().windows.find(row.published);
    if (window && window->state() == WindowState::Normal) {
        window->setState(WindowState::Minimized);
    } else if (window) {
        window->setState(WindowState::Normal);
        window->bringToFront();
    } else if (context().windows.open(row.module)) {
        topKey(row.name).setBackColor(matrixOpen);
    }
}

/// The keys in rows of six, as a second keypad.
LayoutItem topKeyGrid(const std::vector<Key*>& keys) {
    Grid grid;
    // With six keys a row, index 8 lands in row 1, column 2.
    for (std::size_t index = 0; index < keys.size(); ++index)
        grid.add(*keys[index], static_cast<int>(index) / keysPerRow, static_cast<int>(index) % keysPerRow);
    return grid.equalColumns();
}

} // namespace nb::math
