/*
 * Builds the calculator's window from parts and lets other subsystems add controls to it at named
 * slots. The constructor lays out the window's own parts first, then connects the levels window,
 * companions and keyboard, and runs the extensions last. Slot rows and parts live as long as the
 * window, and the destructor takes the parts down in reverse order.
 */
#include "calc/window/main_window.h"

#include "calc/install.h"
#include "calc/names.h"
#include "calc/scripting/script_runner.h"
#include "calc/window/companions.h"
#include "calc/window/keyboard.h"
#include "calc/window/keys/angle_options.h"
#include "calc/window/keys/edit_keys.h"
#include "calc/window/keys/format_controls.h"
#include "calc/window/keys/keypad.h"
#include "calc/window/keys/step_size_keys.h"
#include "calc/window/levels/level_display.h"
#include "calc/window/levels/levels_window.h"
#include "platform/core/error.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <map>

namespace nb::calc {

// A slot needs no setup: the map makes an empty row when it is first asked for.
struct MainWindow::Slots {
    std::map<Slot, Row> rows;

    Row& operator[](Slot slot) { return rows[slot]; }
};

MainWindow::MainWindow(Context& context, Models& models)
    : Window(context, "Numbrava"), calculator_(models.calculator()), slots_(std::make_unique<Slots>()) {
    setName("CALC6");
    addFallback(models.members());

    arrange();
    addScriptTimer(*this);
    addLevelsWindowTo(*this);
    leadCompanions(*this);
    listenToKeyboard(*this);
    // Extensions come last so that they find the window's own parts and layout in place.
    for (const auto& extend : models.mainWindowExtensions())
        extend(*this);
}

MainWindow::~MainWindow() {
    // A vector promises no order when it destroys its elements. Popping from the back removes the
    // newest part first, so a part may still use an older one while it goes.
    while (!parts_.empty())
        parts_.pop_back();
}

void MainWindow::arrange() {
    Slots& slot = *slots_;
    auto& display = add<LevelDisplay>(calculator_, LevelDisplay::Range::Main);
    // The user reads it while working in a tool window that stands beside.
    keepUncovered(display);
    const auto& keypad = addPart<Keypad>();
    auto& angleOptions = addPart<AngleOptions>();
    auto& editKeys = addPart<EditKeys>();
    auto& formatControls = addPart<FormatControls>();

    // The edit keys enter the slot before outside keys do, which keeps later keys behind them.
    editKeys.addTo(slot[Slot::EditKeys]);
    const Column calculatorSide{
        display,
        Row{Grow{slot[Slot::EditKeys]}, addStepSizeKeys(*this)},
        Grow{keypad.layout(slot[Slot::FunctionKey], angleOptions.layout())},
        Group{"", formatControls.layout()},
    };
    const Column memorySide{Grow{slot[Slot::Memory]}, Group{"", slot[Slot::Tape]}};
    Column{
        Grow{Row{Grow{calculatorSide}, Grow{memorySide}}.spacing(theme::margin)},
        slot[Slot::Launchers],
    }
        .spacing(theme::margin)
        .attachTo(*this);
}

void MainWindow::addAt(Slot slot, const LayoutItem& item) {
    (*slots_)[slot].add(item);
}

void MainWindow::followCalculator(const Action& show) {
    keep(calculator_.changed.connect(show));
    // The signal reports later changes only, so the present state is shown once by hand.
    show();
}

void MainWindow::dockCompanions() {
    // The window does not move; the event alone makes the companions take their places again.
    fire({EventKind::Move});
}

MainWindow& mainWindow(Context& context) {
    if (auto* window = context.windows.find<MainWindow>(mainWindowName))
        return *window;
    throw Error("The calculator is not open.", mainWindowName);
}

} // namespace nb::calc
