/*
 * Keeps the windows around the main window in step with it. leadCompanions() hooks into the main
 * window's events: a move docks the companions on both sides, a resize or state change passes on
 * the minimized or normal state, and gaining or losing focus raises or puts away the functions
 * window. Companions are looked up by name at each event and skipped when not found, so they may
 * open and close freely in between. Handlers hold the main window by reference.
 */
#include "calc/window/companions.h"

#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace nb::calc {
namespace {

constexpr const char* functionsWindow = "oSciFm";
constexpr const char* tapeWindow = "oPt";

Window* companion(const MainWindow& main, const char* name) {
    return main.context().windows.find(name);
}

/// Puts a window's top left corner at an offset from the top right corner of `anchor`.
void putRightOf(Window& window, Window& anchor, QPoint offset) {
    window.standBeside(anchor, {.side = Side::Right, .offset = offset, .gap = 0, .mayTurn = false});
}

/// Puts a window's top right corner at an offset from the top left corner of `anchor`.
void putLeftOf(Window& window, Window& anchor, QPoint offset) {
    window.standBeside(anchor, {.side = Side::Left, .offset = offset, .gap = 0, .mayTurn = false});
}

/// The width of a window with its frame.
int across(const Window& window) {
    return window.widget()->frameSize().width();
}

/// On a narrow screen the two overlap, and the one in use has to stay in front.
void raiseBeside(Window& window, const MainWindow& main) {
    // Ends any staying on top first, so that the window in use can come in front.
    window.setAlwaysOnTop(false);
    if (window.isVisible() && !window.bounds().intersects(main.bounds()))
        window.widget()->raise();
}

void dockLeftSide(MainWindow& main) {
    constexpr int tapeGapBehindFunctions = 10;
    constexpr int tapeGap = 18;
    constexpr QPoint binaryOffsetOnLeft{-2, 2};
    constexpr QPoint binaryOffsetOnRight{4, 2};

    // The functions window goes first, because the places of the tape and the binary window are
    // worked out from its width and top.
    Window* functions = companion(main, functionsWindow);
    if (functions) {
        functions->standBeside(main, functionsBerth);
        raiseBeside(*functions, main);
    }
    Window* tape = companion(main, tapeWindow);
    // If the functions window is 300 wide with its frame, the tape's right edge lands 300 + 10 =
    // 310 pixels left of the main window. Without it the gap is 18.
    if (tape && tape->isVisible())
        putLeftOf(*tape, main, {functions ? -across(*functions) - tapeGapBehindFunctions : -tapeGap, 0});

    Window* binary = companion(main, "oBinFn");
    // The tape takes the left side, so the binary window moves to the right; a hidden tape counts
    // here too. Without a tape, and with functions 300 wide at its berth, the offset is (-2 - 300,
    // 25 + 2) = (-302, 27).
    if (binary && tape)
        putRightOf(*binary, main, binaryOffsetOnRight);
    else if (binary)
        putLeftOf(*binary, main,
                  functions ? QPoint(binaryOffsetOnLeft.x() - across(*functions),
                                     functions->top() - main.top() + binaryOffsetOnLeft.y())
                            : binaryOffsetOnLeft);
}

void dockRightSide(MainWindow& main) {
    constexpr QPoint storageOffset{6, 5};
    constexpr QPoint currencyOffset{4, -4};

    // Both have their place at the right edge. The storage window goes first, and the currency
    // window is moved only when there is none.
    if (Window* storage = companion(main, "oMsbig"))
        putRightOf(*storage, main, storageOffset);
    else if (Window* currency = companion(main, "oCurrencyConvert"))
        putRightOf(*currency, main, currencyOffset);
    if (Window* notes = companion(main, "oMemNotes"))
        callMethod(*notes, "UpdatePosition", {});
}

void shareState(MainWindow& main) {
    // A maximized main window also gives Normal, so companions are never maximized along with it.
    const WindowState state =
        main.state() == WindowState::Minimized ? WindowState::Minimized : WindowState::Normal;
    for (const char* name : {functionsWindow, tapeWindow}) {
        if (Window* window = companion(main, name); window && window->state() != state)
            window->setState(state);
    }
}

void bringAlong(MainWindow& main) {
    shareState(main);
    if (Window* functions = companion(main, functionsWindow))
        raiseBeside(*functions, main);
    // TapeWindow puts itself on top of other windows when it is built. That ends once the main
    // window is activated.
    if (Window* tape = companion(main, tapeWindow))
        tape->setAlwaysOnTop(false);
}

void putFunctionsAway(MainWindow& main) {
    Window* functions = companion(main, functionsWindow);
    // When the main window is minimized, shareState() sees to this window instead.
    if (functions && main.state() == WindowState::Normal)
        functions->setState(WindowState::Minimized);
}

void followFocus(MainWindow& main) {
    constexpr const char* hasFocus = "lhasfocus";
    main.addValue(hasFocus, false);
    main.on(EventKind::MouseEnter, Action([&main] { main.setMember(hasFocus, true); }));
    main.on(EventKind::MouseMove, Action([&main] { main.setMember(hasFocus, true); }));
    main.onActivate([&main] {
        main.setMember(hasFocus, true);
        bringAlong(main);
    });
    main.onDeactivate([&main] {
        main.setMember(hasFocus, false);
        // It stays while the user works in it, or in a window that it has opened.
        if (!QApplication::activeWindow())
            putFunctionsAway(main);
    });
    // Lets scripts set off the same event as a real activation.
    main.addMethod("GotFocus()", [&main] { main.fire({EventKind::Activate}); });
    // Unlike a real deactivation, this puts the functions window away without asking whether
    // another window of the program is active.
    main.addMethod("LostFocus()", [&main] {
        main.setMember(hasFocus, false);
        putFunctionsAway(main);
    });
}

void rememberFunctionsWindow(MainWindow& main) {
    Context& context = main.context();
    // A start that fails to reopen the window leaves it wanted at the next, until the user opens it.
    auto stillWanted = std::make_shared<bool>(false);
    main.onShown([&main, &context, stillWanted] {
        if (Control* key = main.findControl("sci"); key && context.store.get(functionsWindowWasOpen)) {
            *stillWanted = true;
            key->click();
        }
    });
    main.keep(context.windows.opened.connect([stillWanted](const Window& window) {
        if (window.isNamed(functionsWindow))
            *stillWanted = false;
    }));
    main.onClose([&context, stillWanted] {
        context.store.set(functionsWindowWasOpen, *stillWanted || context.windows.isOpen(functionsWindow));
    });
    main.keep(main.calculator().modeChanged.connect([&main, &context] {
        // The functions window is open in decimal mode only; a change to any other mode closes it.
        if (main.calculator().mode() != NumberMode::Decimal)
            context.windows.close(functionsWindow);
    }));
}

} // namespace

void leadCompanions(MainWindow& window) {
    window.onMove([&window] {
        dockLeftSide(window);
        dockRightSide(window);
    });
    window.onResize([&window] {
        shareState(window);
        window.dockCompanions();
    });
    window.onStateChange([&window] { shareState(window); });
    followFocus(window);
    rememberFunctionsWindow(window);
}

} // namespace nb::calc
