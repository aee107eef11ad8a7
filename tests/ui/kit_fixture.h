/*
 * Gives the window and control tests a running platform of their own: store, desktop, interpreter,
 * prompts and window registry, wired together through one Context. A test adds controls to the
 * ready window, shows them with showWith, drives them by mouse or by script, and reads back what
 * happened. Notes and caught errors go into one log in the order they occur, and noted() empties
 * it, so successive checks in a test don't see each other's entries.
 */
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_builtins.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace nb {

/// The platform on a temporary folder, with one empty window that scripts know as `oWin`.
class KitTest : public testing::Test {
protected:
    KitTest() {
        installWindowBuiltins(context);
        // The "! " prefix tells an error that reached the guard from an entry written by note().
        windows.guard().onError([this](const Error& error) { log.append("! " + error.message()); });
        // A fixed moment keeps results that depend on the clock the same on each run.
        desktop.clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
        window.publishAs("oWin");
    }

    void showWith(const LayoutItem& content) {
        content.attachTo(window);
        window.show();
        window.setFocus();
        QApplication::processEvents();
    }
    Action note(const QString& entry) {
        return [this, entry] { log.append(entry); };
    }
    /// What has been noted since the last call.
    std::string noted() { return std::exchange(log, {}).join(", ").toStdString(); }
    Value ask(const QString& expression) { return interpreter.evaluate(expression); }
    static void click(Control& control, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers held = {}) {
        QTest::mouseClick(control.widget(), button, held, {8, control.height() / 2});
    }

    QStringList log;
    // Members are built in this order and destroyed in reverse, so the folder outlives the store
    // and the desktop that work in it.
    QTemporaryDir folder;
    Store store{folder.path()};
    Desktop desktop{Folders::under(folder.path(), "kit"), Desktop::Mode::Quiet};
    Interpreter interpreter{store, desktop.clock, desktop.random};
    Prompts prompts{desktop};
    // The registry is declared after the context, so it can only be bound by reference here and
    // not yet used.
    Context context{store, desktop, interpreter, interpreter.routines(), windows, prompts};
    WindowRegistry windows{context};
    Window& window = windows.create<Window>("Test");
};

} // namespace nb
